#include "projectiles/Drill.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/base/RefVector.h"
#include "frame/SoundManager.h"
#include "monsters/BaseMonster.h"
#include "monsters/Hit.h"
#include "monsters/MonsterList.h"
#include "projectiles/Impact.h"

Drill* Drill::create() {
    return engine::autoreleased(new (std::nothrow) Drill(), &Drill::init);
}

bool Drill::init() {
    if (!Bullet::init()) return false;
    drillSprite = engine::Sprite::createWithSpriteFrameName("EarthquakeTower_drill_0001.png");
    addChild(drillSprite);
    return true;
}

bool Drill::isLiveTarget(const BaseMonster* monster) const {
    if (!monster || !monster->body || !monster->isAlive() || monster->hasReachedExit()) return false;
    const MonsterList* live = getTargets();
    return live && live->contains(monster);
}

void Drill::shoot() {
    const engine::RefVector<BaseMonster> monsters = targetSnapshot();
    BaseMonster* target = nullptr;
    for (BaseMonster* monster : monsters)
        if (monster->body && monster->getCurrHp() > 0 && monster->getAttackByTower()) {
            target = monster;
            break;
        }
    if (!target) {
        removeBullet();
        return;
    }
    targetMonster = target;
    scheduleOnce(&Drill::DrillMonster, kStrikeDelay);
    // The node stays at the map's origin; the picture goes under the monster.
    drillSprite->setPosition(target->body->getPosition());
    // The strike comes before the drill leaves even when the animation is shorter than the delay.
    drillSprite->runAction(engine::Sequence::create(impact::playOnce("EarthquakeTower_drill"),
                                                    engine::CallFunc::create([this] { finishStep(); })));
}

void Drill::DrillMonster(float) {
    SoundManager::playEarthquakeDrillOut();
    BaseMonster* target = targetMonster.get();
    // A monster that died or left at the exit since the drill chose it is not paid for twice.
    if (isLiveTarget(target)) {
        Hit hit;
        hit.damage = static_cast<float>(kDamage);
        hit.kind = HitKind::Pure;
        hit.hurt = false;
        target->takeHit(hit);
    }
    finishStep();
}

void Drill::finishStep() {
    if (oneStepDone)
        removeBullet();
    else
        oneStepDone = true;
}

void Drill::removeBullet() {
    removeFromParentAndCleanup(true);
}
