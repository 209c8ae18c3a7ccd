/*
 * Stands a totem on the map, lets its rise play to the end, strikes once around itself and removes
 * itself. The whole course is one action sequence on the picture, started by shoot.
 */
#include "projectiles/RedTotem.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "monsters/BaseMonster.h"
#include "monsters/Hit.h"
#include "projectiles/Impact.h"

RedTotem* RedTotem::create() {
    return engine::autoreleased(new (std::nothrow) RedTotem(), &RedTotem::init);
}

bool RedTotem::init() {
    if (!Bullet::init()) return false;
    setPicture("TotemTower_RedTotem_0001.png");
    return true;
}

void RedTotem::shoot(engine::Vec2 at) {
    // Placed first, because boom measures its reach from the totem's own map position.
    setPosition(at);
    sprite->runAction(engine::Sequence::create(impact::playOnce("TotemTower_RedTotem"),
                                               engine::CallFunc::create([this] { boom(); }),
                                               engine::CallFunc::create([this] { removeBullet(); })));
}

void RedTotem::boom() {
    Hit hit;
    hit.damage = kDamage;
    // Pure damage passes the armour by; blast marks how a monster killed by it dies.
    hit.kind = HitKind::Pure;
    hit.blast = true;
    hit.hurt = false;
    for (const auto& monster : impact::monstersWithin(getTargets(), mapPosition(), kReach))
        monster->takeHit(hit);
}

void RedTotem::removeBullet() {
    removeFromParentAndCleanup(true);
}
