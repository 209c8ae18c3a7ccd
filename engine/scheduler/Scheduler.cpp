/*
 * Calls per-frame updates and interval timers for targets, which are opaque pointers used as keys.
 * The timers_ and updates_ lists own the records, while an entry per target points to them and
 * holds the pause flag they share. Each update() runs the updates first, then the timers.
 * Cancelling just marks a record dead, and sweep() frees it once no update is running, so
 * callbacks may schedule and cancel freely.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Absorbs rounding in summed frame times: an elapsed 0.099999 counts as having reached an interval
// of 0.1, so the call does not slip to the next frame.
constexpr double kTolerance = 1e-5;
}

struct Scheduler::TargetEntry {
    bool paused = false;
    std::vector<Timer*> timers; // live and dead, pruned by sweep
    Update* update = nullptr;
};

struct Scheduler::Timer {
    void* target = nullptr;
    TargetEntry* entry = nullptr;
    std::string key;
    SchedulerFunc fn;
    float interval = 0;
    float delay = 0;
    bool useDelay = false;
    // Calls after the first one: 0 means a single call, 2 means three.
    unsigned repeat = 0;
    unsigned runs = 0;
    double elapsed = 0;
    uint64_t createdFrame = 0;
    bool dead = false;
};

struct Scheduler::Update {
    void* target = nullptr;
    TargetEntry* entry = nullptr;
    SchedulerFunc fn;
    uint64_t createdFrame = 0;
    bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetEntry& Scheduler::entryFor(void* target, bool paused) {
    auto it = targets_.find(target);
    if (it == targets_.end()) {
        auto entry = std::make_unique<TargetEntry>();
        // The flag counts just for a new entry; a target already known keeps its present pause
        // state, whatever the caller passes.
        entry->paused = paused;
        it = targets_.emplace(target, std::move(entry)).first;
    }
    return *it->second;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, void* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return nullptr;
    for (Timer* t : it->second->timers)
        if (!t->dead && t->key == key) return t;
    return nullptr;
}

void Scheduler::schedule(SchedulerFunc fn, void* target, const std::string& key, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (Timer* existing = findTimer(key, target)) {
        // Scheduling a live key again changes its interval and nothing else: the old function,
        // repeat count, delay and elapsed time stay, and the new fn is dropped.
        existing->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->entry = &entryFor(target, paused);
    timer->entry->timers.push_back(timer.get());
    timer->key = key;
    timer->fn = std::move(fn);
    timer->interval = interval;
    timer->delay = delay;
    timer->useDelay = delay > 0;
    timer->repeat = repeat;
    timer->createdFrame = frame_;
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findTimer(key, target)) {
        t->dead = true;
        needsSweep_ = true;
    }
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(void* target, SchedulerFunc fn, bool paused) {
    TargetEntry& entry = entryFor(target, paused);
    if (entry.update && !entry.update->dead) return;
    auto update = std::make_unique<Update>();
    update->target = target;
    update->entry = &entry;
    entry.update = update.get();
    update->fn = std::move(fn);
    update->createdFrame = frame_;
    updates_.push_back(std::move(update));
}

void Scheduler::unscheduleUpdate(void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end() || !it->second->update) return;
    it->second->update->dead = true;
    // Detached at once, so scheduleUpdate() can install a replacement before the dead record is
    // swept.
    it->second->update = nullptr;
    needsSweep_ = true;
}

bool Scheduler::isUpdateScheduled(void* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second->update && !it->second->update->dead;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    for (Timer* t : it->second->timers)
        t->dead = true;
    if (it->second->update) it->second->update->dead = true;
    // Retire the entry so a new object at the same address starts with a fresh one.
    retired_.push_back(std::move(it->second));
    targets_.erase(it);
    needsSweep_ = true;
}

void Scheduler::unscheduleAll() {
    for (auto& t : timers_)
        t->dead = true;
    for (auto& u : updates_)
        u->dead = true;
    needsSweep_ = true;
    // During an update the loops still hold pointers into these lists, so freeing is left to the
    // end of update().
    if (updating_ == 0) sweep();
}

void Scheduler::pauseTarget(void* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second->paused = false;
}

bool Scheduler::isTargetPaused(void* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second->paused;
}

void Scheduler::stepTimer(Timer& t, float dt) {
    t.elapsed += dt;
    int fired = 0;
    auto fire = [&](float step) {
        t.runs++;
        fired++;
        // Called in place: a timer unscheduled by its own callback is only marked dead, and dead timers
        // are swept once the whole update is over, so the function outlives the call.
        t.fn(step);
        // Checked after the call, as the count includes it: with repeat 2, the third call makes
        // runs 3 and ends the timer.
        if (!t.dead && t.repeat != kRepeatForever && t.runs > t.repeat) t.dead = true;
    };
    if (t.useDelay) {
        if (t.elapsed + kTolerance < t.delay) return;
        // Time beyond the delay is kept for the interval: a delay of 1 reached at 1.25 leaves 0.25
        // towards the next call.
        t.elapsed -= t.delay;
        t.useDelay = false;
        fire(t.delay);
    }
    if (t.interval <= 0) {
        // A per-frame timer: one call a frame, the delay's own call included.
        t.elapsed = 0;
        if (fired == 0 && !t.dead) fire(dt);
    } else {
        // A long frame is made up with several calls: interval 0.1 and elapsed 0.25 give two,
        // leaving 0.05. The cap bounds the calls in one step, the delay's own included, and a
        // callback that cancels its timer ends the loop.
        while (!t.dead && fired < kMaxCatchUp && t.elapsed + kTolerance >= t.interval) {
            t.elapsed -= t.interval;
            fire(t.interval);
        }
        // At the cap, a backlog of more than one interval is dropped instead of being carried into
        // later frames.
        if (fired >= kMaxCatchUp && t.elapsed > t.interval) t.elapsed = 0;
    }
    if (t.dead) needsSweep_ = true;
}

void Scheduler::update(float dt) {
    updating_++;
    // Entries appended during the loops are not visited this frame (index bound taken up front).
    size_t updateCount = updates_.size();
    // Indexed, because a callback may append and move the vector's storage; the records themselves
    // are separate allocations and stay put.
    for (size_t i = 0; i < updateCount; ++i) {
        Update* u = updates_[i].get();
        // The flags are read just before each call, so a record cancelled or paused by an earlier
        // callback this frame is skipped. One created under the current frame_ value waits until
        // that value changes.
        if (u->dead || u->entry->paused || u->createdFrame == frame_) continue;
        u->fn(dt);
    }
    size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer* t = timers_[i].get();
        if (t->dead || t->entry->paused || t->createdFrame == frame_) continue;
        stepTimer(*t, dt);
    }
    updating_--;
    // A callback may call update() again; the counter leaves the sweep to the outermost call, when
    // no loop is using the records.
    if (needsSweep_ && updating_ == 0) sweep();
}

// Removes the entries' plain pointers to dead records before the owning lists free them. An entry
// left with no timer and no update goes too, and its pause flag with it.
void Scheduler::sweep() {
    for (auto it = targets_.begin(); it != targets_.end();) {
        TargetEntry& e = *it->second;
        e.timers.erase(std::remove_if(e.timers.begin(), e.timers.end(), [](Timer* t) { return t->dead; }),
                       e.timers.end());
        if (e.update && e.update->dead) e.update = nullptr;
        it = (e.timers.empty() && !e.update) ? targets_.erase(it) : std::next(it);
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->dead; }), timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& u) { return u->dead; }),
                   updates_.end());
    retired_.clear();
    needsSweep_ = false;
}

} // namespace engine
