/*
 * Builds the ring by handing its quarter picture to Circle::addQuarters at scale one, after the
 * base sprite's set-up.
 */
#include "battle/RallyCircle.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "towers/Circle.h"

RallyCircle* RallyCircle::create() {
    return engine::autoreleased(new (std::nothrow) RallyCircle(), &RallyCircle::init);
}

bool RallyCircle::init() {
    if (!Sprite::init()) return false;
    Circle::addQuarters(this, kQuarterFrame, 1.0f);
    return true;
}
