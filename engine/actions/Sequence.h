#pragma once
// Runs actions one after the other. Every step that falls due in an update runs in that update, in order,
// instants included; if a step stops the node's actions, the steps already due still finish first.
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null when the list is empty or holds a null action.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest> static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        static_assert((std::is_convertible_v<Rest, FiniteTimeAction*> && ...), "sequence steps are actions");
        return createWithVector({first, static_cast<FiniteTimeAction*>(rest)...});
    }

    Sequence* clone() const override;
    // Sets the total duration, scaling every step's duration by the same factor.
    void setDuration(float duration) override;
    // After the duration of a step was changed in place (a sequence that is not running, to be run again):
    // the total is the sum of the steps again, as create makes it.
    void refreshDuration();
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    size_t getStepCount() const { return steps_.size(); }
    FiniteTimeAction* getStep(size_t index) const { return steps_[index].get(); }

protected:
    Sequence() = default;
    void computeEnds();
    bool isDue(size_t index, float now) const;
    void stopCurrent();

    std::vector<RefPtr<FiniteTimeAction>> steps_;
    std::vector<float> ends_; // end time of each step from the sequence's start
    size_t current_ = 0;
    bool currentStarted_ = false;
    bool updating_ = false;
    bool stopPending_ = false;
};

} // namespace engine
