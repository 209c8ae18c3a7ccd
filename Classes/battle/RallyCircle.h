#pragma once
// The ring shown around a build spot while the rally point of its tower is being placed: four quarters of
// one picture, mirrored about the node's origin. The node itself has no picture.
#include "engine/scene/Sprite.h"

class RallyCircle : public engine::Sprite {
public:
    static constexpr const char* kQuarterFrame = "rally_circle.png";

    static RallyCircle* create();
    bool init() override;

protected:
    RallyCircle() = default;
};
