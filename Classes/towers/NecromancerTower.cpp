/*
 * Runs a shooting mage tower together with one knight, whose healing and replacement have a timer
 * of their own. A shot aims at the nearest monster in the build spot's space, and the callbacks
 * its bolt carries hold no pointer to the tower. The knight lives in the tower's space instead, so
 * rally points pass through the conversion methods at the end before they reach it.
 */
#include "towers/NecromancerTower.h"

#include <cmath>
#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Autorelease.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/SoundManager.h"
#include "monsters/BaseMonster.h"
#include "projectiles/Impact.h"
#include "projectiles/NecrBolt.h"
#include "towers/TowerHost.h"
#include "units/DeathKnight.h"
#include "units/Skeleton.h"

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
constexpr engine::Vec2 kGlowAt{0, -5};
constexpr engine::Vec2 kEffectAt{0, 10};
} // namespace

NecromancerTower* NecromancerTower::create() {
    return engine::autoreleased(new (std::nothrow) NecromancerTower(), &NecromancerTower::init);
}

bool NecromancerTower::init() {
    // No ready sound is handed over here; the tower plays its own below, once the knight exists.
    if (!initReadyLevel(kNecromancer, nullptr)) return false;
    deathKnight = DeathKnight::createDeathKnight(engine::Vec2(kPostX, kPostY));
    // Setup fails without a knight, which is why the rally and cure code can use the pointer
    // unchecked.
    if (!deathKnight) return false;
    addChild(deathKnight.get());
    SoundManager::playNecTowerReady();
    glowSprite = engine::Sprite::createWithSpriteFrameName("NecromancerTowerGlow.png");
    glowSprite->setPosition(kGlowAt);
    glowSprite->setVisible(false);
    addChild(glowSprite);
    engine::Sprite* effect = engine::Sprite::createWithSpriteFrameName("NecromancerTowerEffect_0001.png");
    effect->setPosition(kEffectAt);
    addChild(effect);
    engine::Animation* loop = engine::AnimationCache::getInstance()->getAnimation("NecromancerTower_Effect");
    if (loop && loop->getDuration() > 0)
        effect->runAction(engine::RepeatForever::create(engine::Animate::create(loop)));
    // The last argument is the delay before the first tick, so no healing or replacement happens
    // in the first 10 s.
    schedule(&NecromancerTower::cureSoldiers, kCureInterval, engine::Scheduler::kRepeatForever, kCureInterval);
    return true;
}

Bullet* NecromancerTower::MageTowerBullet() {
    NecrBolt* bolt = NecrBolt::create();
    if (!bolt) return nullptr;
    // Counted when it strikes: the bolt may land after this tower has gone.
    bolt->setMageTowerCount([battle = engine::WeakPtr<TowerHost>(getHost())] {
        // The weak pointer reads null once the battle is gone, and the count is then 0.
        const TowerHost* host = battle.get();
        return host ? host->mageTowerCount() : 0;
    });
    bolt->setRaiseOnKill(&NecromancerTower::raiseSkeleton);
    return placeBolt(bolt, force);
}

// The skeleton becomes a child of the spot, so the map point is made relative to it first. Being
// static, this needs no living tower when the bolt calls it.
void NecromancerTower::raiseSkeleton(engine::Node* spot, engine::Vec2 fellAt) {
    if (Skeleton* skeleton = Skeleton::createSkeleton(fellAt - spot->getPosition())) spot->addChild(skeleton);
}

void NecromancerTower::shoot(float) {
    // The target is looked up afresh for each shot, and without a living one the shot ends before
    // any sound or glow.
    checkNearestMonster();
    BaseMonster* target = getNearestMonster();
    engine::Node* spot = getParent();
    if (!target || target->getCurrHp() <= 0 || !spot) return;
    SoundManager::playNecShot();
    Bullet* bolt = MageTowerBullet();
    if (!bolt) return;
    const engine::Vec2 aim = target->body->getPosition() - spot->getPosition();
    const engine::Vec2 back = bolt->getPosition() - aim;
    // The angle is taken from the target back to the bolt and then turned by 180 degrees: a target
    // straight to the right gives 0, one straight above gives 270.
    bolt->setRotation(180.0f - std::atan2(back.y, back.x) * kDegreesPerRadian);
    if (shooter)
        shooter->runAction(impact::playOnce(aim.y > 0 ? "NecomancerMage_shoot_up" : "NecomancerMage_shoot_down"));
    // A glow left from the previous shot is stopped first, or its Hide would cut this one short.
    glowSprite->stopAllActions();
    glowSprite->runAction(engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(kGlowSeconds),
                                                   engine::Hide::create()));
    // The move ends at the point aimed at now and takes 0.5 s at any distance, so far targets get
    // faster bolts.
    bolt->setBulletAction(engine::Spawn::create(engine::MoveTo::create(kFlightSeconds, aim)));
    bolt->shoot();
}

void NecromancerTower::setRallyPoint(engine::Vec2 mapPoint) {
    SoundManager::playDKTaunt();
    // A fallen knight keeps the new post for its replacement.
    deathKnight->rallyTo(mapPointToSoldier(mapPoint));
}

void NecromancerTower::cureSoldiers(float) {
    if (deathKnight->getState() == kSoldierIdle) {
        deathKnight->heal();
        return;
    }
    // A knight that is alive but not idle is left as it is until a later tick.
    if (!deathKnight->isDead()) return;
    // The new knight is made first: when it cannot be, the fallen one stays and the next tick tries again.
    DeathKnight* next = DeathKnight::createDeathKnight(deathKnight->getLocation());
    if (!next) return;
    // The RefPtr keeps the old knight alive through its removal; the pointer and the child have to
    // be replaced together.
    deathKnight->removeFromParentAndCleanup(true);
    deathKnight = next;
    addChild(next);
}

void NecromancerTower::removeTower() {
    // The knight's monster walks on; the skeletons on the spot stay.
    if (deathKnight) deathKnight->releaseMonster();
    BaseMageTower::removeTower();
}

// Adds up the two parents' offsets: with the spot at (300, 200) and the tower at (0, 20) on it,
// the local point (0, -40) is (300, 180) on the map.
engine::Vec2 NecromancerTower::soldierPointToMap(engine::Vec2 local) const {
    const engine::Node* spot = getParent();
    return (spot ? spot->getPosition() : engine::Vec2()) + getPosition() + local;
}

// The inverse of soldierPointToMap, so (300, 180) gives (0, -40) again. Without a parent both take
// the spot's offset as zero.
engine::Vec2 NecromancerTower::mapPointToSoldier(engine::Vec2 mapPoint) const {
    const engine::Node* spot = getParent();
    return mapPoint - (spot ? spot->getPosition() : engine::Vec2()) - getPosition();
}
