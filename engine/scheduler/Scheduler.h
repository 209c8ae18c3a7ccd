#pragma once
// Per-frame updates and interval timers, keyed by (target, key), stepped by the director each frame.
//
// Timing rules:
// - Anything scheduled during frame N first counts time in frame N+1.
// - A timer with a first delay fires first when the delay has passed, otherwise one interval after it was
//   scheduled; then every interval. "repeat" counts the extra runs (total = repeat + 1).
// - Time is accumulated in double precision and compared with a tolerance of 1e-5 s, so 30 steps of 1/60 s
//   reach a 0.5 s interval exactly on the 30th frame.
// - A timer whose interval is shorter than the frame fires once per whole interval that passed (catch-up),
//   at most kMaxCatchUp times in one frame; an interval of 0 fires once per frame.
// - Scheduling a key that is already scheduled on the target only changes its interval.
// - Callbacks may schedule and unschedule anything, themselves included; a timer unscheduled earlier in a
//   frame never fires later in that frame.
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using SchedulerFunc = std::function<void(float)>;

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;
    static constexpr int kMaxCatchUp = 16;

    Scheduler();
    ~Scheduler();

    void schedule(SchedulerFunc fn, void* target, const std::string& key, float interval, unsigned repeat, float delay,
                  bool paused);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;

    // Per-frame update, called with the frame's dt from the next frame on.
    void scheduleUpdate(void* target, SchedulerFunc fn, bool paused);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(void* target) const;

    // Removes every timer of the target and its per-frame update.
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Steps per-frame updates, then timers, each in registration order.
    void update(float dt);
    // Marks the start of a new frame (entries created from now on wait for the next frame).
    void beginFrame() { ++frame_; }

private:
    struct TargetEntry;
    struct Timer;
    struct Update;

    TargetEntry& entryFor(void* target, bool paused);
    Timer* findTimer(const std::string& key, void* target) const;
    void stepTimer(Timer& timer, float dt);
    void sweep();

    std::unordered_map<void*, std::unique_ptr<TargetEntry>> targets_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Update>> updates_;
    std::vector<std::unique_ptr<TargetEntry>> retired_;
    uint64_t frame_ = 0;
    bool needsSweep_ = false;
    int updating_ = 0;
};

} // namespace engine
