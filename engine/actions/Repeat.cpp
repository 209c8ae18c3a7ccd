/*
 * Plays an inner action over and over on one target: Repeat maps a fraction of its total duration
 * to runs, RepeatForever adds up frame times. Both start the inner action in startWithTarget(),
 * then stop and restart it inside the update loop, so one long frame can cover several runs. A
 * stop() that arrives while updating_ is set only raises stopPending_, and the real stop follows
 * once the loop has been left.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionTiming.h"

namespace engine {

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    // times has to be nonzero because setDuration() divides by it.
    if (!actionTiming::isFiniteStep(action) || times == 0) return nullptr;
    Repeat* repeat = new Repeat();
    repeat->inner_ = action;
    repeat->times_ = times;
    repeat->duration_ = action->getDuration() * static_cast<float>(times);
    repeat->autorelease();
    return repeat;
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

void Repeat::setDuration(float duration) {
    if (!std::isfinite(duration)) return;
    duration = std::max(duration, 0.0f);
    inner_->setDuration(duration / static_cast<float>(times_));
    // Rebuilt from what the inner action reports, which may differ from the share it was asked to
    // take.
    duration_ = inner_->getDuration() * static_cast<float>(times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    count_ = 0;
    stopPending_ = false;
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void Repeat::stopInner() {
    if (!innerRunning_) return;
    // Cleared before the call, so a nested stopInner() does not stop the same run twice.
    innerRunning_ = false;
    inner_->stop();
}

void Repeat::stop() {
    if (updating_) {
        stopPending_ = true;
        return;
    }
    stopInner();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (!target_) return;
    Node* target = target_;
    FiniteTimeAction* inner = inner_.get();
    const bool finishing = t >= 1;
    // With a 2 s inner action run 3 times, t = 0.75 gives now = 4.5: the runs ending at 2 and 4
    // are completed and the third gets (4.5 - 4) / 2 = 0.25.
    const float now = finishing ? duration_ : t * duration_;
    const float length = inner->getDuration();
    updating_ = true;
    while (count_ < times_ && innerRunning_) {
        float end = length * static_cast<float>(count_ + 1);
        // When finishing, times are not compared, so rounding cannot leave the last run open.
        if (!finishing && now + actionTiming::tolerance(duration_) < end) {
            if (!stopPending_)
                inner->update(std::clamp((now - length * static_cast<float>(count_)) / length, 0.0f, 1.0f));
            break;
        }
        inner->update(1.0f);
        stopInner();
        ++count_;
        // A run stopped from inside ends the repeat; otherwise the leftover time goes into the next run.
        if (stopPending_ || count_ == times_) break;
        inner->startWithTarget(target);
        innerRunning_ = true;
    }
    updating_ = false;
    if (stopPending_) {
        stopPending_ = false;
        stop();
    }
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(ActionInterval* action) {
    // A nested RepeatForever is refused because its update() is empty: driving it from step()
    // would have no effect.
    if (!action || dynamic_cast<RepeatForever*>(action)) return nullptr;
    RepeatForever* repeat = new RepeatForever();
    repeat->inner_ = action;
    repeat->autorelease();
    return repeat;
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    time_ = 0;
    stopPending_ = false;
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void RepeatForever::stopInner() {
    if (!innerRunning_) return;
    innerRunning_ = false;
    inner_->stop();
}

void RepeatForever::stop() {
    if (updating_) {
        stopPending_ = true;
        return;
    }
    stopInner();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    if (!target_ || !innerRunning_) return;
    Node* target = target_;
    ActionInterval* inner = inner_.get();
    const float length = inner->getDuration();
    updating_ = true;
    time_ += dt;
    // A run with no length would loop without end inside one frame: run it once per frame instead.
    const bool once = length <= actionTiming::tolerance(0);
    // With a length of 0.5 and time_ at 1.2, two runs finish here and the third is then updated to
    // 0.2 / 0.5 = 0.4.
    while (once || time_ + actionTiming::tolerance(length) >= length) {
        inner->update(1.0f);
        stopInner();
        // The tolerance may end a run slightly early, which would leave a negative remainder.
        time_ = once ? 0.0f : std::max(time_ - length, 0.0f);
        if (stopPending_) break;
        inner->startWithTarget(target);
        innerRunning_ = true;
        if (once) break;
    }
    if (!stopPending_ && !once) inner->update(std::clamp(time_ / length, 0.0f, 1.0f));
    updating_ = false;
    if (stopPending_) {
        stopPending_ = false;
        stop();
    }
}

} // namespace engine
