/*
 * Runs several parts side by side on one target, each for its own duration on a shared clock.
 * startWithTarget() starts them together, and update() turns the overall fraction into seconds and
 * gives each running part its own progress, stopping a part at its end while longer ones go on.
 * The running flag of a part keeps it from being updated or stopped after that. A stop() during an
 * update is held in stopPending_ until the loop over the parts is done.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionTiming.h"

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createWithVector(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    if (!actionTiming::areFiniteSteps(actions)) return nullptr;
    Spawn* spawn = new Spawn();
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        spawn->parts_.push_back(Part{RefPtr<FiniteTimeAction>(a), false});
        longest = std::max(longest, a->getDuration());
    }
    spawn->duration_ = longest;
    spawn->autorelease();
    return spawn;
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const Part& p : parts_)
        copies.push_back(p.action->clone());
    Spawn* copy = createWithVector(copies);
    // The total can differ from the longest part, as after setDuration() on a spawn of instants.
    if (copy) copy->duration_ = duration_;
    return copy;
}

void Spawn::setDuration(float duration) {
    if (!std::isfinite(duration)) return;
    duration = std::max(duration, 0.0f);
    if (duration_ > 0) {
        // Parts of 1 and 4 s set to 2 become 0.5 and 2, which keeps their proportions.
        float factor = duration / duration_;
        for (Part& p : parts_)
            p.action->setDuration(p.action->getDuration() * factor);
    }
    duration_ = duration;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    stopPending_ = false;
    for (Part& p : parts_) {
        p.action->startWithTarget(target);
        p.running = true;
    }
}

void Spawn::stop() {
    if (updating_) {
        stopPending_ = true;
        return;
    }
    for (Part& p : parts_) {
        if (!p.running) continue;
        // Cleared first, so a nested stop() skips this part.
        p.running = false;
        p.action->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!target_) return;
    const bool finishing = t >= 1;
    const float now = finishing ? duration_ : t * duration_;
    updating_ = true;
    for (Part& p : parts_) {
        if (!p.running) continue;
        FiniteTimeAction* action = p.action.get();
        float length = action->getDuration();
        // With parts of 1 and 4 s, t = 0.5 gives now = 2: the first part gets 1 and is stopped,
        // the second gets 2 / 4 = 0.5.
        bool due = finishing || now + actionTiming::tolerance(duration_) >= length;
        // After a stop from inside a part, only the parts that end now still finish.
        if (stopPending_ && !due) continue;
        action->update(due ? 1.0f : now / length);
        if (due && p.running) {
            p.running = false;
            action->stop();
        }
    }
    updating_ = false;
    if (stopPending_) {
        stopPending_ = false;
        stop();
    }
}

} // namespace engine
