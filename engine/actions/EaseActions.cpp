/*
 * Feeds a wrapped interval action reshaped progress. Creation lets initWithAction accept or refuse
 * the inner action; starting, stopping and duration changes then pass through to it, and update
 * sends it the value of the subclass's ease curve. Clones wrap a clone of the inner action, not
 * the same one.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

#include "engine/actions/Repeat.h"

namespace engine {

namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPi = 3.14159265358979323846f;

// Zero would make EaseOut divide by zero, and a negative rate would send EaseIn towards infinity
// near t = 0.
bool validRate(float rate) {
    return std::isfinite(rate) && rate > 0;
}

template <typename T> T* finish(T* ease) {
    ease->autorelease();
    return ease;
}

} // namespace

// --- ActionEase ---

bool ActionEase::initWithAction(ActionInterval* action) {
    // Easing needs an end to ease towards.
    if (!action || dynamic_cast<RepeatForever*>(action)) return false;
    inner_ = action;
    duration_ = action->getDuration();
    return true;
}

void ActionEase::setDuration(float duration) {
    // The inner action may adjust the value it is given, so the easing copies what it reports
    // rather than the argument.
    inner_->setDuration(duration);
    duration_ = inner_->getDuration();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The end points are exact whatever rounding the curve has.
    inner_->update(t <= 0 ? 0.0f : t >= 1 ? 1.0f : ease(t));
}

// --- with a rate ---

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    if (!validRate(rate)) return nullptr;
    EaseIn* e = new EaseIn();
    // A refused easing is deleted directly, as it has not yet gone to the autorelease pool.
    if (!e->initWithAction(action)) {
        delete e;
        return nullptr;
    }
    e->rate_ = rate;
    return finish(e);
}
EaseIn* EaseIn::clone() const {
    return create(inner_->clone(), rate_);
}
float EaseIn::ease(float t) const {
    // Rate 2 turns t = 0.5 into 0.25, a slow start; a rate below 1 gives a fast one.
    return std::pow(t, rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    if (!validRate(rate)) return nullptr;
    EaseOut* e = new EaseOut();
    if (!e->initWithAction(action)) {
        delete e;
        return nullptr;
    }
    e->rate_ = rate;
    return finish(e);
}
EaseOut* EaseOut::clone() const {
    return create(inner_->clone(), rate_);
}
float EaseOut::ease(float t) const {
    // Rate 2 turns t = 0.25 into 0.5, the inverse of EaseIn at the same rate.
    return std::pow(t, 1 / rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    if (!validRate(rate)) return nullptr;
    EaseInOut* e = new EaseInOut();
    if (!e->initWithAction(action)) {
        delete e;
        return nullptr;
    }
    e->rate_ = rate;
    return finish(e);
}
EaseInOut* EaseInOut::clone() const {
    return create(inner_->clone(), rate_);
}
float EaseInOut::ease(float t) const {
    // Doubling maps each half onto a range of 1, and both halves meet at 0.5. With rate 2, t =
    // 0.25 gives 0.125 and t = 0.75 gives 0.875.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate_);
    return 1 - 0.5f * std::pow(2 - t, rate_);
}

// --- fixed curves ---

EaseQuarticActionOut* EaseQuarticActionOut::create(ActionInterval* action) {
    EaseQuarticActionOut* e = new EaseQuarticActionOut();
    if (!e->initWithAction(action)) {
        delete e;
        return nullptr;
    }
    return finish(e);
}
EaseQuarticActionOut* EaseQuarticActionOut::clone() const {
    return create(inner_->clone());
}
float EaseQuarticActionOut::ease(float t) const {
    float u = 1 - t;
    // Halfway, u = 0.5 and the result is already 0.9375.
    return 1 - u * u * u * u;
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    EaseSineIn* e = new EaseSineIn();
    if (!e->initWithAction(action)) {
        delete e;
        return nullptr;
    }
    return finish(e);
}
EaseSineIn* EaseSineIn::clone() const {
    return create(inner_->clone());
}
float EaseSineIn::ease(float t) const {
    return 1 - std::cos(t * kHalfPi);
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    EaseSineOut* e = new EaseSineOut();
    if (!e->initWithAction(action)) {
        delete e;
        return nullptr;
    }
    return finish(e);
}
EaseSineOut* EaseSineOut::clone() const {
    return create(inner_->clone());
}
float EaseSineOut::ease(float t) const {
    // At t = 0.5 this gives about 0.707, where EaseSineIn gives about 0.293.
    return std::sin(t * kHalfPi);
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    EaseSineInOut* e = new EaseSineInOut();
    if (!e->initWithAction(action)) {
        delete e;
        return nullptr;
    }
    return finish(e);
}
EaseSineInOut* EaseSineInOut::clone() const {
    return create(inner_->clone());
}
float EaseSineInOut::ease(float t) const {
    // The cosine runs from 1 to -1 over the half turn, hence the factor 0.5.
    return 0.5f * (1 - std::cos(t * kPi));
}

} // namespace engine
