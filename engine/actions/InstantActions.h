#pragma once
// One-shot actions that act in their first step: callbacks, show and hide, removal of the node, flips.
#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// Calls a function.
class CallFunc : public ActionInstant {
public:
    // Null when `fn` is empty.
    static CallFunc* create(std::function<void()> fn);
    CallFunc* clone() const override;
    void update(float t) override;

protected:
    CallFunc() = default;
    std::function<void()> fn_;
};

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    // Null when `fn` is empty.
    static CallFuncN* create(std::function<void(Node*)> fn);
    CallFuncN* clone() const override;
    void update(float t) override;

protected:
    CallFuncN() = default;
    std::function<void(Node*)> fn_;
};

class Hide;

// Makes the node visible.
class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    Hide* reverse() const;
    void update(float t) override;

protected:
    Show() = default;
};

// Makes the node invisible (its actions and schedules go on).
class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    Show* reverse() const;
    void update(float t) override;

protected:
    Hide() = default;
};

// Removes the node from its parent with cleanup. The node's destruction waits for the end of the frame,
// and a sequence finishes the steps already due, so steps after this one in the same update still run.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;
    void update(float t) override;

protected:
    RemoveSelf() = default;
};

// Mirrors a sprite's picture left-right (or back); does nothing on a node that is not a sprite.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);
    FlipX* clone() const override;
    FlipX* reverse() const;
    void update(float t) override;

protected:
    FlipX() = default;
    bool flipped_ = false;
};

// Mirrors a sprite's picture top-bottom (or back); does nothing on a node that is not a sprite.
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);
    FlipY* clone() const override;
    FlipY* reverse() const;
    void update(float t) override;

protected:
    FlipY() = default;
    bool flipped_ = false;
};

} // namespace engine
