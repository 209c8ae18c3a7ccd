/*
 * Turns frame time into progress and passes it from step() to the virtual update(), once
 * startWithTarget() has cleared what an earlier run left.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kDoneTolerance = 1e-6f;
}

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    // originalTarget_ is kept, because ActionManager::removeAction() finds the action's list
    // through it.
    target_ = nullptr;
}

bool Action::isDone() const {
    return true;
}

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(duration, 0.0f);
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float t = duration_ <= kDoneTolerance ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
    // Ends slightly early to absorb rounding in the summed dt: a 10 second action is done from
    // about 9.99999 seconds, with progress set to exactly 1.
    if (elapsed_ + kDoneTolerance * std::max(1.0f, duration_) >= duration_) {
        t = 1.0f;
        done_ = true;
    }
    update(t);
}

bool ActionInterval::isDone() const {
    return done_;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1.0f);
}

} // namespace engine
