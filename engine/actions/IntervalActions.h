#pragma once
// Timed changes of one node property: position (straight, cubic curve, jumps), scale, rotation, opacity,
// colour, and a plain delay. "To" kinds aim at absolute values read at start; "By" kinds add a change.
#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves by a delta. Concurrent moves on one node add up: each update applies only the change since the
// previous one on top of wherever the node is now.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy() = default;
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

// Moves to an absolute position, ending exactly on it.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    // Aims a move that is not running at a new position and duration, as create would have made it; false
    // (nothing changed) when the duration is not a finite number.
    bool retarget(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveTo() = default;
    Vec2 end_;
    Vec2 start_;
};

// Cubic Bezier curve from the current position; control points and end are relative to the start.
// Adds up with concurrent moves like MoveBy.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);
    BezierBy* clone() const override;
    BezierBy* reverse() const;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierBy() = default;
    Vec2 control1_, control2_, end_;
    Vec2 start_;
    Vec2 previous_;
};

// Cubic Bezier curve from the current position through absolute control points to an absolute end.
class BezierTo : public ActionInterval {
public:
    static BezierTo* create(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);
    BezierTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierTo() = default;
    Vec2 control1_, control2_, end_;
    Vec2 start_;
};

// Hops `jumps` times of `height` while moving by a delta; adds up with concurrent moves like MoveBy.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpBy() = default;
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

// Hops `jumps` times of `height` on the way to an absolute position, ending exactly on it.
class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpTo() = default;
    Vec2 end_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_;
};

// Scales to absolute x and y factors.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo() = default;
    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
};

// Multiplies the scale read at start by x and y factors.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    // Null when a factor is zero.
    ScaleBy* reverse() const;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleBy() = default;
    float byX_ = 1, byY_ = 1;
    float startX_ = 1, startY_ = 1;
};

// Turns to an angle in degrees. The start angle is reduced into (-360, 360); the turn is target - start,
// brought into [-180, 180] by one add or subtract of 360 when beyond (exactly +-180 stays). So 1080 from
// 90 turns +630 and the node ends at 720.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    // The start angle reduced into (-360, 360), and the turn from it towards `degrees` under the rule above.
    static float reducedStart(float start);
    static float turn(float start, float degrees);

protected:
    RotateTo() = default;
    float angle_ = 0;
    float start_ = 0;
    float diff_ = 0;
};

// Turns by an angle in degrees from the rotation read at start.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy() = default;
    float angle_ = 0;
    float start_ = 0;
};

// Changes the node's own opacity to a value; whether children follow is the node's cascade setting.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo() = default;
    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

// Fades to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const;

protected:
    FadeIn() = default;
};

// Fades to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const;

protected:
    FadeOut() = default;
};

// Changes the node's colour to an RGB value.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    static TintTo* create(float duration, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    TintTo() = default;
    Color3B to_;
    Color3B from_;
};

// Waits; a step in a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const;
    void update(float) override {}

protected:
    DelayTime() = default;
};

} // namespace engine
