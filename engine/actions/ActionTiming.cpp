/*
 * Judges whether actions can be steps of a composite: null, a RepeatForever or an empty list fails
 * the check.
 */
#include "engine/actions/ActionTiming.h"

#include "engine/actions/Repeat.h"

namespace engine::actionTiming {

bool isFiniteStep(const FiniteTimeAction* action) {
    return action && !dynamic_cast<const RepeatForever*>(action);
}

bool areFiniteSteps(const std::vector<FiniteTimeAction*>& actions) {
    return !actions.empty() && std::all_of(actions.begin(), actions.end(), isFiniteStep);
}

} // namespace engine::actionTiming
