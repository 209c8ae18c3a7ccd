#pragma once
// Shared helpers of the composite actions: the time tolerance for "this step is due" and argument checks.
#include <algorithm>
#include <vector>

namespace engine {

class FiniteTimeAction;

namespace actionTiming {

// Steps that end within this much of `now` count as ended, so float sums of frame steps do not push an
// end by a frame (the same tolerance an interval uses to call itself done).
inline float tolerance(float duration) {
    return 1e-6f * std::max(1.0f, duration);
}

// True when the list is not empty and every entry is a non-null action of finite length.
bool areFiniteSteps(const std::vector<FiniteTimeAction*>& actions);
// True for a non-null action of finite length (not a RepeatForever).
bool isFiniteStep(const FiniteTimeAction* action);

} // namespace actionTiming
} // namespace engine
