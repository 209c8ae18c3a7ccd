#include "units/ReinforceSoldier.h"

#include <algorithm>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/RefVector.h"
#include "engine/scene/ProgressTimer.h"
#include "frame/SoundManager.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterList.h"
#include "projectiles/Arrow.h"

using engine::Vec2;

// clang-format off
const ReinforceSoldier::TierBonus ReinforceSoldier::kTierBonus[kTierCount] = {
    {0,   0,  0},
    {30,  5,  0},
    {100, 5,  25},
    {100, 20, 25},
    {200, 27, 25},
    {200, 27, 25},
};
// clang-format on

namespace {
constexpr float kRegenerationStep = 0.2f;
// The side of the latest bow shot, kept as the body's tag.
constexpr int kShotLeft = 1;
constexpr int kShotRight = 2;
// A step so small the archer stays where it is, facing its target's side, while it looks again.
constexpr float kStandStep = 0.01f;
} // namespace

bool ReinforceSoldier::initWithLook(const Look& soldierLook) {
    if (!BaseSoldier::init()) return false;
    look = &soldierLook;
    body = engine::Sprite::createWithSpriteFrameName(look->idleFrame);
    addChild(body);
    createAndSetHpBar();
    shownState = kSoldierCreated;
    return true;
}

void ReinforceSoldier::setUp(Vec2 p) {
    setLocation(p);
    setMaxHp(kHp);
    setCurrHp(kHp);
    setForce(kForce);
    setSoldierLevel(0);
    setState(kSoldierCreated);
    birth(p);
}

void ReinforceSoldier::birth(Vec2 p) {
    setPosition(p);
    scheduleUpdate();
    schedule(&BaseSoldier::lookingForMonsters, kLookInterval);
}

void ReinforceSoldier::applyTier(int tier) {
    const int t = std::clamp(tier, 0, kTierCount - 1);
    const TierBonus& bonus = kTierBonus[t];
    // Hit points are raised with their maximum: the soldier lands whole.
    setMaxHp(getMaxHp() + bonus.hp);
    setCurrHp(getCurrHp() + bonus.hp);
    setForce(getForce() + bonus.force);
    setArmor(getArmor() + bonus.armour);
    setSoldierLevel(t);
    showHp();
}

void ReinforceSoldier::regeneration(float) {
    if (currHp > 0 && currHp < maxHp) currHp = std::min(maxHp, currHp + kRegenerationStep);
    showHp();
}

std::string ReinforceSoldier::stateAnimation(SoldierState s) const {
    if (s == kSoldierRunning) return look->runAnimation;
    if (s == kSoldierFighting) return look->attackAnimation;
    return "";
}

std::string ReinforceSoldier::idleFrame() const {
    return look->idleFrame;
}

void ReinforceSoldier::checkNearestMonster() {
    releaseMonster();
    rangedMonster.reset();
    const Vec2 at = mapPosition();
    // A copy: deaths and spawns during the scan change the live list itself.
    const engine::RefVector<BaseMonster> monsters = MonsterList::snapshotOf(liveMonsters());
    for (BaseMonster* monster : monsters) {
        if (!monster || !monster->body) continue;
        const float d = at.distance(monster->body->getPosition());
        // The first monster in list order that qualifies either way wins.
        if (monster->getAttackBySoldier() && d < kEngageRange && !monster->getIsAttacking() && monster->engage(this)) {
            nearestMonster = monster;
            return;
        }
        if (soldierLevel >= kBowTier && monster->getAttackByTower() && d > kBowNear && d < kBowFar) {
            rangedMonster = monster;
            return;
        }
    }
}

Bullet* ReinforceSoldier::soldierArrow() {
    Arrow* arrow = Arrow::create();
    if (!arrow) return nullptr;
    arrow->setRotation(90);
    arrow->setMaxForce(static_cast<int>(force - 5));
    arrow->setTakesArcherUpgrades(false);
    arrow->setTargets(liveMonsters());
    return arrow;
}

bool ReinforceSoldier::shootArrow(BaseMonster& target) {
    engine::Node* map = getParent();
    Bullet* arrow = soldierArrow();
    if (!map || !arrow || !target.body) return false;
    const Vec2 at = getPosition();
    const Vec2 to = target.body->getPosition();
    const bool left = to.x - at.x <= 0;
    if (body) {
        body->setFlippedX(left);
        body->setTag(left ? kShotLeft : kShotRight);
        if (engine::Animation* bow = engine::AnimationCache::getInstance()->getAnimation(look->bowAnimation))
            body->runAction(engine::Animate::create(bow));
    }
    SoundManager::playArrowShoot2();
    // On the map, not on the soldier: an arrow in flight outlives a soldier that falls meanwhile.
    arrow->setFlyingOnMap(true);
    arrow->setPosition(at + Vec2(0, kArrowStartHeight));
    const Vec2 rise(0, kArrowRise);
    arrow->setBulletAction(engine::Spawn::create(
        engine::BezierTo::create(kArrowTime, at + Vec2(0, kArrowStartHeight) + rise, to + rise, to),
        engine::RotateTo::create(kArrowTime, left ? -90.0f : 270.0f)));
    map->addChild(arrow);
    arrow->shoot();

    // A target that came within reach is fought from here, when soldiers may hold it and nobody does yet.
    if (mapPosition().distance(to) < kBowNear && target.getAttackBySoldier() && !target.getIsAttacking() &&
        target.engage(this)) {
        nearestMonster = &target;
        rangedMonster.reset();
        return true;
    }
    return false;
}

void ReinforceSoldier::attackMonster(float dt) {
    BaseMonster* ranged = rangedMonster.get();
    if (!nearestMonster.get() && ranged && ranged->getCurrHp() > 0) {
        if (!shootArrow(*ranged)) {
            // No melee target: stand, facing the shot's side, and look again at once.
            unschedule(&BaseSoldier::attackMonster);
            const float side = body && body->getTag() == kShotLeft ? -kStandStep : kStandStep;
            if (currHp > 0) runToLocation(getPosition() + Vec2(side, 0));
            return;
        }
    }
    rangedMonster.reset();
    BaseSoldier::attackMonster(dt);
}

void ReinforceSoldier::die() {
    BaseSoldier::die();
    runAction(engine::Sequence::create(engine::DelayTime::create(kDeathFadeTime), engine::RemoveSelf::create()));
}
