#pragma once
// Repetition of an action: a fixed number of times, or until stopped. Time left over at the end of one
// run goes into the next, so repeats keep in step with the frame clock.
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an action `times` times; lasts times x its duration.
class Repeat : public ActionInterval {
public:
    // Null when the action is null or repeats forever, or when times is 0.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    // Sets the total duration, scaling the repeated action's duration to match.
    void setDuration(float duration) override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned getTimes() const { return times_; }

protected:
    Repeat() = default;
    void stopInner();

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned count_ = 0; // runs finished
    bool innerRunning_ = false;
    bool updating_ = false;
    bool stopPending_ = false;
};

// Runs an action again and again; never done. An inner action of no length runs once per frame.
class RepeatForever : public ActionInterval {
public:
    // Null when the action is null.
    static RepeatForever* create(ActionInterval* action);
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void update(float) override {}

    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    RepeatForever() = default;
    void stopInner();

    RefPtr<ActionInterval> inner_;
    float time_ = 0; // into the current run
    bool innerRunning_ = false;
    bool updating_ = false;
    bool stopPending_ = false;
};

} // namespace engine
