/*
 * Turns progress from 0 to 1 into a node's position, scale, rotation, opacity or colour. Creation
 * goes through make; startWithTarget then reads the node's present value, and update computes the
 * new one from that start, the settings and t. The relative moves shift their start at each update
 * so that other moves survive, while the absolute moves, scales, rotations, fades and tints
 * overwrite what else changed the property. Clones carry the settings but no start values.
 */
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Allocates an action, lets `setUp` fill it and hands it to the autorelease pool; null when the duration
// is not a number or infinite.
template <typename T, typename SetUp> T* make(float duration, SetUp setUp, T* action) {
    // The callers allocate the object, since the constructors are protected and make cannot reach
    // them; a refused one must therefore be deleted here.
    if (!std::isfinite(duration)) {
        delete action;
        return nullptr;
    }
    // A negative duration becomes 0. The check above has to come first, as std::max(NaN, 0)
    // returns NaN.
    action->setDuration(std::max(duration, 0.0f));
    setUp(*action);
    action->autorelease();
    return action;
}

Vec2 cubic(const Vec2& p0, const Vec2& c1, const Vec2& c2, const Vec2& p1, float t) {
    float u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t);
}

// Height of the hops at progress t: `jumps` parabolic arcs of `height`.
float hop(float height, int jumps, float t) {
    // fmod restarts the phase for each arc. With 2 jumps of height 40, t = 0.125 gives phase 0.25
    // and height 30, t = 0.25 the peak of 40, and t = 0.5 the ground again.
    float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return height * 4 * phase * (1 - phase);
}

uint8_t mix(uint8_t from, uint8_t to, float t) {
    // Done in float because the difference is negative when the value falls; the clamp keeps the
    // cast in range if t leaves 0 to 1. From 0 to 255, t = 0.5 gives 127.5, rounded to 128.
    float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

// Relative moves add up: move the remembered start by whatever else moved the node since the last update.
Vec2 stackedStart(Node* target, const Vec2& start, const Vec2& previous) {
    return start + (target->getPosition() - previous);
}

} // namespace

// --- MoveBy ---

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return make(
        duration, [&](MoveBy& a) { a.delta_ = delta; }, new MoveBy());
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}
MoveBy* MoveBy::reverse() const {
    return create(duration_, -delta_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // With previous_ equal to the real position, the first update sees no outside move.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // This must come before previous_ is replaced. With a delta of 100 from x = 0, t = 0.1 sets
    // 10; if another action moves the node to 13, the start becomes 3 and t = 0.2 sets 23.
    start_ = stackedStart(target_, start_, previous_);
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

// --- MoveTo ---

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return make(
        duration, [&](MoveTo& a) { a.end_ = position; }, new MoveTo());
}

bool MoveTo::retarget(float duration, const Vec2& position) {
    // Checked before anything is stored, so a refused call leaves the action as it was. start_
    // needs no reset because startWithTarget reads it again.
    if (!std::isfinite(duration)) return false;
    setDuration(std::max(duration, 0.0f));
    end_ = position;
    return true;
}

MoveTo* MoveTo::clone() const {
    return create(duration_, end_);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (!target_) return;
    target_->setPosition(t >= 1 ? end_ : start_ + (end_ - start_) * t);
}

// --- BezierBy ---

BezierBy* BezierBy::create(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end) {
    return make(
        duration,
        [&](BezierBy& a) {
            a.control1_ = control1;
            a.control2_ = control2;
            a.end_ = end;
        },
        new BezierBy());
}

BezierBy* BezierBy::clone() const {
    return create(duration_, control1_, control2_, end_);
}

// Seen from the far end, the controls swap places and shift by -end: controls (2, 5) and (8, 5)
// with end (10, 0) become (-2, 5) and (-8, 5) with end (-10, 0).
BezierBy* BezierBy::reverse() const {
    // The same curve walked backwards, relative to its end.
    return create(duration_, control2_ - end_, control1_ - end_, -end_);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_) return;
    start_ = stackedStart(target_, start_, previous_);
    // The curve is computed from a zero origin, giving an offset to add to the shifted start.
    previous_ = start_ + cubic(Vec2(), control1_, control2_, end_, t);
    target_->setPosition(previous_);
}

// --- BezierTo ---

BezierTo* BezierTo::create(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end) {
    return make(
        duration,
        [&](BezierTo& a) {
            a.control1_ = control1;
            a.control2_ = control2;
            a.end_ = end;
        },
        new BezierTo());
}

BezierTo* BezierTo::clone() const {
    return create(duration_, control1_, control2_, end_);
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float t) {
    if (!target_) return;
    target_->setPosition(t >= 1 ? end_ : cubic(start_, control1_, control2_, end_, t));
}

// --- JumpBy ---

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    // Refused before the object is allocated, so there is nothing to delete.
    if (jumps < 1) return nullptr;
    return make(
        duration,
        [&](JumpBy& a) {
            a.delta_ = delta;
            a.height_ = height;
            a.jumps_ = jumps;
        },
        new JumpBy());
}

JumpBy* JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}
JumpBy* JumpBy::reverse() const {
    // The travel alone is negated; the hops of the reverse keep their height and direction.
    return create(duration_, -delta_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    start_ = stackedStart(target_, start_, previous_);
    float lift = t >= 1 ? 0.0f : hop(height_, jumps_, t);
    // The lift is part of previous_, so the next update does not mistake this action's own hop for
    // an outside move.
    previous_ = start_ + Vec2(delta_.x * t, delta_.y * t + lift);
    target_->setPosition(previous_);
}

// --- JumpTo ---

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    if (jumps < 1) return nullptr;
    return make(
        duration,
        [&](JumpTo& a) {
            a.end_ = position;
            a.height_ = height;
            a.jumps_ = jumps;
        },
        new JumpTo());
}

JumpTo* JumpTo::clone() const {
    return create(duration_, end_, height_, jumps_);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    if (!target_) return;
    // Landing is handled apart, so no rounding of the path or rest of a hop remains at the end.
    if (t >= 1) {
        target_->setPosition(end_);
        return;
    }
    Vec2 along = start_ + (end_ - start_) * t;
    target_->setPosition(Vec2(along.x, along.y + hop(height_, jumps_, t)));
}

// --- ScaleTo ---

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return make(
        duration,
        [&](ScaleTo& a) {
            a.endX_ = scaleX;
            a.endY_ = scaleY;
        },
        new ScaleTo());
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    if (t >= 1)
        target_->setScale(endX_, endY_);
    else
        target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

// --- ScaleBy ---

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return make(
        duration,
        [&](ScaleBy& a) {
            a.byX_ = scaleX;
            a.byY_ = scaleY;
        },
        new ScaleBy());
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, byX_, byY_);
}

ScaleBy* ScaleBy::reverse() const {
    // The inverse factor undoes the scaling: a node at 3 scaled by 2 reaches 6, and the reverse by
    // 0.5 returns it to 3. Zero has no inverse.
    if (byX_ == 0 || byY_ == 0) return nullptr;
    return create(duration_, 1 / byX_, 1 / byY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float t) {
    if (!target_) return;
    // A start scale of 2 with factor 3 ends at 6 and passes 4 at t = 0.5.
    float endX = startX_ * byX_, endY = startY_ * byY_;
    if (t >= 1)
        target_->setScale(endX, endY);
    else
        target_->setScale(startX_ + (endX - startX_) * t, startY_ + (endY - startY_) * t);
}

// --- RotateTo ---

RotateTo* RotateTo::create(float duration, float degrees) {
    if (!std::isfinite(degrees)) return nullptr;
    return make(
        duration, [&](RotateTo& a) { a.angle_ = degrees; }, new RotateTo());
}

RotateTo* RotateTo::clone() const {
    return create(duration_, angle_);
}

float RotateTo::reducedStart(float start) {
    // fmod keeps the sign: 450 becomes 90 and -450 becomes -90.
    return std::fmod(start, 360.0f);
}

float RotateTo::turn(float start, float degrees) {
    // From 350 to 10 the difference is -340, corrected to +20, so the node goes on to 370 rather
    // than back.
    float diff = degrees - reducedStart(start);
    if (diff > 180)
        diff -= 360;
    else if (diff < -180)
        diff += 360;
    return diff;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both values must rest on the same reduced start, since update adds them. A node at 450
    // continues from 90, which looks the same.
    start_ = reducedStart(target->getRotation());
    diff_ = turn(target->getRotation(), angle_);
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

// --- RotateBy ---

RotateBy* RotateBy::create(float duration, float degrees) {
    if (!std::isfinite(degrees)) return nullptr;
    return make(
        duration, [&](RotateBy& a) { a.angle_ = degrees; }, new RotateBy());
}

RotateBy* RotateBy::clone() const {
    return create(duration_, angle_);
}
RotateBy* RotateBy::reverse() const {
    return create(duration_, -angle_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The start is not reduced, unlike in RotateTo: 90 turned by 720 makes two full turns and ends
    // at 810.
    if (target_) target_->setRotation(start_ + angle_ * t);
}

// --- fades ---

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return make(
        duration, [&](FadeTo& a) { a.to_ = opacity; }, new FadeTo());
}

FadeTo* FadeTo::clone() const {
    return create(duration_, to_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(t >= 1 ? to_ : mix(from_, to_, t));
}

FadeIn* FadeIn::create(float duration) {
    // FadeTo supplies the start and update, so the fade begins at the node's opacity at start,
    // which need not be 0.
    return make(
        duration, [](FadeIn& a) { a.to_ = 255; }, new FadeIn());
}

FadeIn* FadeIn::clone() const {
    return create(duration_);
}
FadeTo* FadeIn::reverse() const {
    // The reverse goes to 0, not to the opacity the node had before the fade in.
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return make(
        duration, [](FadeOut& a) { a.to_ = 0; }, new FadeOut());
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}
FadeTo* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

// --- TintTo ---

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return create(duration, Color3B(r, g, b));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return make(
        duration, [&](TintTo& a) { a.to_ = color; }, new TintTo());
}

TintTo* TintTo::clone() const {
    return create(duration_, to_);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    // The end colour is set as given; before that each channel is mixed and rounded on its own.
    if (t >= 1)
        target_->setColor(to_);
    else
        target_->setColor(Color3B(mix(from_.r, to_.r, t), mix(from_.g, to_.g, t), mix(from_.b, to_.b, t)));
}

// --- DelayTime ---

DelayTime* DelayTime::create(float duration) {
    // A delay has no settings beyond its duration, but still goes through make for the duration
    // check.
    return make(
        duration, [](DelayTime&) {}, new DelayTime());
}

DelayTime* DelayTime::clone() const {
    return create(duration_);
}
DelayTime* DelayTime::reverse() const {
    return create(duration_);
}

} // namespace engine
