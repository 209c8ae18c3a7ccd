#pragma once
// Easings: wrap an interval action and reshape its progress. Every easing starts at 0 and ends exactly at 1.
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Base of the easings: runs the inner action with eased progress; same duration as the inner action.
class ActionEase : public ActionInterval {
public:
    ActionInterval* getInnerAction() const { return inner_.get(); }
    void setDuration(float duration) override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Progress t in (0, 1) reshaped.
    virtual float ease(float t) const = 0;

protected:
    ActionEase() = default;
    // Takes the inner action; false when it is null or never ends.
    bool initWithAction(ActionInterval* action);
    RefPtr<ActionInterval> inner_;
};

// Ease with a rate: t^rate.
class EaseIn : public ActionEase {
public:
    // Null when the action is null or endless, or the rate is not positive.
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    float ease(float t) const override;

protected:
    EaseIn() = default;
    float rate_ = 1;
};

// Ease with a rate: t^(1/rate).
class EaseOut : public ActionEase {
public:
    // Null when the action is null or endless, or the rate is not positive.
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    float ease(float t) const override;

protected:
    EaseOut() = default;
    float rate_ = 1;
};

// Ease in over the first half and out over the second, with a rate.
class EaseInOut : public ActionEase {
public:
    // Null when the action is null or endless, or the rate is not positive.
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    float ease(float t) const override;

protected:
    EaseInOut() = default;
    float rate_ = 1;
};

// Fast start, slow quartic settle: 1 - (1 - t)^4.
class EaseQuarticActionOut : public ActionEase {
public:
    // Null when the action is null or endless.
    static EaseQuarticActionOut* create(ActionInterval* action);
    EaseQuarticActionOut* clone() const override;
    float ease(float t) const override;

protected:
    EaseQuarticActionOut() = default;
};

// Slow start along a quarter sine.
class EaseSineIn : public ActionEase {
public:
    // Null when the action is null or endless.
    static EaseSineIn* create(ActionInterval* action);
    EaseSineIn* clone() const override;
    float ease(float t) const override;

protected:
    EaseSineIn() = default;
};

// Slow end along a quarter sine.
class EaseSineOut : public ActionEase {
public:
    // Null when the action is null or endless.
    static EaseSineOut* create(ActionInterval* action);
    EaseSineOut* clone() const override;
    float ease(float t) const override;

protected:
    EaseSineOut() = default;
};

// Slow start and end along a half cosine.
class EaseSineInOut : public ActionEase {
public:
    // Null when the action is null or endless.
    static EaseSineInOut* create(ActionInterval* action);
    EaseSineInOut* clone() const override;
    float ease(float t) const override;

protected:
    EaseSineInOut() = default;
};

} // namespace engine
