#pragma once
// Base classes of actions: timed changes run on a node by the action manager.
// An action is started on a target, stepped once per frame with the frame's dt, and stopped when done.
// Composite actions hold their parts for their whole life and are held themselves while they step (by the
// action manager's list or their own composite), so parts are stepped through plain pointers: no reference
// count changes per action per frame.
#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual Action* clone() const = 0;
    // Binds the action to the node and resets its progress.
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is removed.
    virtual void stop();
    virtual bool isDone() const;
    // Advances the action by dt seconds.
    virtual void step(float dt);
    // Applies progress t in [0, 1].
    virtual void update(float t);

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    virtual void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0;
};

// An action that runs over a duration; progress is elapsed / duration, clamped to [0, 1].
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;

protected:
    bool initWithDuration(float duration);
    float elapsed_ = 0;
    bool done_ = false;
};

// An action that completes in its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    ActionInstant* clone() const override = 0;

protected:
    bool done_ = false;
};

} // namespace engine
