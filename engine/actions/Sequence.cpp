/*
 * Runs a list of steps back to back on one target, driven by a fraction of the total duration.
 * computeEnds() adds the step durations up to end times, and update() walks on from current_,
 * starting, updating and stopping steps as the current time passes those ends. ends_ has to match
 * the step durations, so it is recomputed whenever this class changes them and at each start. A
 * stop() from inside a step waits in stopPending_ until the loop is left.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionTiming.h"

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createWithVector(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    if (!actionTiming::areFiniteSteps(actions)) return nullptr;
    Sequence* sequence = new Sequence();
    for (FiniteTimeAction* a : actions)
        sequence->steps_.emplace_back(a);
    sequence->refreshDuration();
    sequence->autorelease();
    return sequence;
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& s : steps_)
        copies.push_back(s->clone());
    Sequence* copy = createWithVector(copies);
    // Keeps a duration set on a sequence of instants, which scaling could not carry.
    if (copy) copy->duration_ = duration_;
    return copy;
}

void Sequence::setDuration(float duration) {
    if (!std::isfinite(duration)) return;
    duration = std::max(duration, 0.0f);
    // Steps of 2 and 4 s set to a total of 3 become 1 and 2. A total of zero gives no factor, so
    // the steps then stay as they are.
    if (duration_ > 0) {
        float factor = duration / duration_;
        for (auto& s : steps_)
            s->setDuration(s->getDuration() * factor);
    }
    duration_ = duration;
    computeEnds();
}

void Sequence::refreshDuration() {
    float total = 0;
    for (const auto& s : steps_)
        total += s->getDuration();
    duration_ = total;
    computeEnds();
}

void Sequence::computeEnds() {
    ends_.clear();
    float end = 0;
    for (const auto& s : steps_) {
        // Steps of 1, 0 and 2 s end at 1, 1 and 3, so the instant falls due together with the step
        // before it.
        end += s->getDuration();
        ends_.push_back(end);
    }
}

bool Sequence::isDue(size_t index, float now) const {
    return now + actionTiming::tolerance(duration_) >= ends_[index];
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A step's duration may have been changed through getStep() since the last run.
    computeEnds();
    current_ = 0;
    currentStarted_ = false;
    stopPending_ = false;
}

void Sequence::stopCurrent() {
    if (!currentStarted_) return;
    currentStarted_ = false;
    steps_[current_]->stop();
}

void Sequence::stop() {
    // Stopped from inside one of the steps: update() finishes the steps already due, then stops.
    if (updating_) {
        stopPending_ = true;
        return;
    }
    stopCurrent();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (!target_) return;
    Node* target = target_;
    const bool finishing = t >= 1;
    const float now = finishing ? duration_ : t * duration_;
    updating_ = true;
    while (current_ < steps_.size()) {
        const bool due = finishing || isDue(current_, now);
        // Tested before the start below, so a step that is not due is no longer started once a
        // stop is pending.
        if (stopPending_ && !due) break;
        FiniteTimeAction* step = steps_[current_].get();
        if (!currentStarted_) {
            step->startWithTarget(target);
            currentStarted_ = true;
        }
        if (!due) {
            float begin = current_ == 0 ? 0.0f : ends_[current_ - 1];
            float length = step->getDuration();
            // With ends at 1 and 3, now = 1.5 gives the second step (1.5 - 1) / 2 = 0.25. A step
            // without length gets 1 to avoid dividing by zero.
            step->update(length > 0 ? std::clamp((now - begin) / length, 0.0f, 1.0f) : 1.0f);
            break;
        }
        step->update(1.0f);
        if (currentStarted_) {
            currentStarted_ = false;
            step->stop();
        }
        ++current_;
    }
    updating_ = false;
    if (stopPending_) {
        stopPending_ = false;
        // updating_ is false by now, so this call goes through and also stops a step that was
        // started but had not reached its end.
        stop();
    }
}

} // namespace engine
