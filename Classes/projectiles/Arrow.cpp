#include "projectiles/Arrow.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"

Arrow* Arrow::create() {
    return engine::autoreleased(new (std::nothrow) Arrow(), &Arrow::init);
}

bool Arrow::init() {
    if (!Bullet::init()) return false;
    setPicture("arrow.png");
    // The towers aim arrows as if the picture pointed left (up when fired at 90 degrees); ours points right.
    sprite->setFlippedX(true);
    return true;
}

void Arrow::shoot() {
    SoundManager::playArrowRelease();
    fly();
}

void Arrow::removeBullet() {
    resolvePhysicalHit(kArmourFactor, "decal_arrow.png");
}
