#include "battle/RallyCircle.h"

#include <new>

#include "engine/base/Autorelease.h"

namespace {

// The picture holds the upper left quarter with the ring's centre at its lower right corner.
struct Quarter {
    bool flipX;
    bool flipY;
    float anchorX;
    float anchorY;
};

constexpr Quarter kQuarters[] = {
    {false, false, 1, 0}, // upper left
    {true, false, 0, 0},  // upper right
    {true, true, 0, 1},   // lower right
    {false, true, 1, 1},  // lower left
};

} // namespace

RallyCircle* RallyCircle::create() {
    return engine::autoreleased(new (std::nothrow) RallyCircle(), &RallyCircle::init);
}

bool RallyCircle::init() {
    if (!Sprite::init()) return false;
    for (const Quarter& q : kQuarters) {
        engine::Sprite* part = engine::Sprite::createWithSpriteFrameName(kQuarterFrame);
        part->setFlippedX(q.flipX);
        part->setFlippedY(q.flipY);
        part->setAnchorPoint(engine::Vec2(q.anchorX, q.anchorY));
        part->setPosition(engine::Vec2(0, 0));
        addChild(part);
    }
    return true;
}
