/*
 * Plants a totem that slows the monsters around it a single time, then stays only as long as its
 * animation plays. shoot places it and drives the rest through one action sequence.
 */
#include "projectiles/VioletTotem.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "monsters/BaseMonster.h"
#include "projectiles/Impact.h"

VioletTotem* VioletTotem::create() {
    return engine::autoreleased(new (std::nothrow) VioletTotem(), &VioletTotem::init);
}

bool VioletTotem::init() {
    if (!Bullet::init()) return false;
    setPicture("TotemTower_VioletTotem_0001.png");
    return true;
}

void VioletTotem::shoot(engine::Vec2 at) {
    // The slow is measured from the totem's map position, so it has to be placed before the
    // sequence starts.
    setPosition(at);
    // The slow leads the sequence: monsters are slowed as the animation begins, not after it.
    sprite->runAction(engine::Sequence::create(engine::CallFunc::create([this] { boom(); }),
                                               impact::playOnce("TotemTower_VioletTotem"),
                                               engine::CallFunc::create([this] { removeBullet(); })));
}

void VioletTotem::boom() {
    for (const auto& monster : impact::monstersWithin(getTargets(), mapPosition(), kReach))
        monster->slowRunSpeed(kSlowSeconds, kSlowAmount);
}

void VioletTotem::removeBullet() {
    removeFromParentAndCleanup(true);
}
