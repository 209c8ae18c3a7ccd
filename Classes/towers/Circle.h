#pragma once
// A tower's range drawn as an ellipse, 1.25 times as wide as high, from four mirrored copies of the
// quarter picture "range_circle.png". At node scale 1 it stands for a range of 160; show range r at r / 160.
#include "engine/scene/Sprite.h"

class Circle : public engine::Sprite {
public:
    static constexpr float kUnitRange = 160.0f;
    static constexpr float kWidthFactor = 1.25f;

    static Circle* create();
    bool init() override;

    // Adds to `node` four mirrored copies of `quarterFrame`, the upper-left quarter of a ring centred on the
    // node's origin, each scaled by `scaleX` across.
    static void addQuarters(engine::Node* node, const char* quarterFrame, float scaleX);

protected:
    Circle() = default;
};
