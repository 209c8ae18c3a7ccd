#include "towers/Circle.h"

#include <new>

#include "engine/base/Autorelease.h"

namespace {

// One quarter of the ellipse: the picture holds the upper-left quarter, the others are its mirror images.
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

Circle* Circle::create() {
    return engine::autoreleased(new (std::nothrow) Circle(), &Circle::init);
}

bool Circle::init() {
    if (!Sprite::init()) return false;
    addQuarters(this, "range_circle.png", kWidthFactor);
    return true;
}

void Circle::addQuarters(engine::Node* node, const char* quarterFrame, float scaleX) {
    for (const Quarter& q : kQuarters) {
        engine::Sprite* part = engine::Sprite::createWithSpriteFrameName(quarterFrame);
        part->setFlippedX(q.flipX);
        part->setFlippedY(q.flipY);
        part->setAnchorPoint(engine::Vec2(q.anchorX, q.anchorY));
        if (scaleX != 1.0f) part->setScaleX(scaleX);
        part->setPosition(engine::Vec2(0, 0));
        node->addChild(part);
    }
}
