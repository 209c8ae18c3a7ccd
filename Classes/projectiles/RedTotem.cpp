#include "projectiles/RedTotem.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "monsters/BaseMonster.h"
#include "projectiles/Impact.h"

RedTotem* RedTotem::create() {
    auto* totem = new (std::nothrow) RedTotem();
    if (totem && totem->init()) {
        totem->autorelease();
        return totem;
    }
    delete totem;
    return nullptr;
}

bool RedTotem::init() {
    if (!Bullet::init()) return false;
    setPicture("TotemTower_RedTotem_0001.png");
    return true;
}

void RedTotem::shoot(engine::Vec2 at) {
    setPosition(at);
    sprite->runAction(engine::Sequence::create(impact::playOnce("TotemTower_RedTotem"),
                                               engine::CallFunc::create([this] { boom(); }),
                                               engine::CallFunc::create([this] { removeBullet(); })));
}

void RedTotem::boom() {
    for (const auto& monster : impact::monstersWithin(mapPosition(), kReach))
        if (monster->applyHp(monster->hpAfterPhysicalHit(kDamage, 0))) monster->explosion();
}

void RedTotem::removeBullet() {
    removeFromParentAndCleanup(true);
}
