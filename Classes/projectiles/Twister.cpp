/*
 * Runs a whirlwind through three stages: an opening animation, a whirling stage with two timers,
 * and an ending animation that removes it. The owner places it, gives it targets and calls round;
 * attackMon then starts the strike and chase timers. Animations run on the picture while the chase
 * moves the node, so changing one leaves the other alone. The lifetime timer set in init cuts in
 * whatever stage is running.
 */
#include "projectiles/Twister.h"

#include <cmath>
#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Autorelease.h"
#include "engine/base/RefVector.h"
#include "frame/SoundManager.h"
#include "frame/StarUpgrades.h"
#include "monsters/BaseMonster.h"
#include "monsters/Hit.h"
#include "projectiles/Impact.h"
#include "projectiles/MageBolt.h"

Twister* Twister::create() {
    return engine::autoreleased(new (std::nothrow) Twister(), &Twister::init);
}

bool Twister::init() {
    if (!Bullet::init()) return false;
    setPicture("ArchMageTwister_0001.png");
    nearestMonster.reset();
    // The five seconds count from the making, opening included.
    scheduleOnce(&Twister::removeTwisterAction, kLifeSeconds);
    return true;
}

void Twister::round() {
    sprite->runAction(engine::Sequence::create(impact::playOnce("ArchMageTwister_create"),
                                               engine::CallFunc::create([this] { attackMon(); })));
}

void Twister::attackMon() {
    SoundManager::playArchmageTwister();
    // Clears the opening from the picture before the loop takes over.
    sprite->stopAllActions();
    engine::Animation* twist = engine::AnimationCache::getInstance()->getAnimation("ArchMageTwister_twist");
    // A missing or zero-length animation is not looped, but the strikes and the chase start all
    // the same.
    if (twist && twist->getDuration() > 0)
        sprite->runAction(engine::RepeatForever::create(engine::Animate::create(twist)));
    schedule(&Twister::hitMon, kHitInterval);
    schedule(&Twister::move, kMoveInterval);
}

void Twister::checkNearestMonster() {
    // Distances are measured from the parent, the tower's spot, not from the whirlwind, so the
    // chase stays tied to the tower's surroundings.
    const engine::Node* spot = getParent();
    const engine::Vec2 origin = spot ? spot->getPosition() : engine::Vec2();
    const engine::RefVector<BaseMonster> monsters = targetSnapshot();
    int best = kFollowReach;
    BaseMonster* found = nullptr;
    for (BaseMonster* monster : monsters) {
        if (!monster->body) continue;
        const engine::Vec2 at = monster->body->getPosition();
        const double dx = double(at.x) - double(origin.x);
        const double dy = double(at.y) - double(origin.y);
        const double distance = std::sqrt(dx * dx + dy * dy);
        // The best so far is kept as a whole number: 120.3 does not beat a best of 120.
        if (double(best) > distance && monster->getAttackByTower()) {
            // Cutting off the fraction makes the next monster beat a slightly smaller number:
            // after one at 300.9 the best is 300, so one at 300.5 is passed over.
            best = static_cast<int>(distance);
            found = monster;
        }
    }
    // Also clears the earlier choice when nobody is in reach.
    nearestMonster = found;
}

void Twister::move(float) {
    checkNearestMonster();
    const BaseMonster* monster = nearestMonster.get();
    if (!monster || monster->getCurrHp() <= kChaseAboveHp || !monster->getAttackByTower()) return;
    // The step covers the whole gap in one interval, aimed at where the monster stands now; the
    // next tick aims anew.
    runAction(engine::MoveBy::create(kMoveInterval, monster->body->getPosition() - mapPosition()));
}

void Twister::hitMon(float) {
    const engine::Rect box = hitRect();
    const engine::RefVector<BaseMonster> monsters = targetSnapshot();
    // Walks a snapshot, so a kill that changes the live list does not disturb the loop.
    for (BaseMonster* monster : monsters) {
        if (!monster->body || !monster->getAttackByTower() || !monster->isAlive()) continue;
        if (!monster->body->getBoundingBox().intersectsRect(box)) continue;
        Hit hit;
        hit.damage = static_cast<float>(maxForce);
        hit.kind = HitKind::Magic;
        // Rolled separately for each monster touched, and only once the upgrade is bought; a
        // success sets the armour factor to 0.
        const bool penetrates = star_upgrades::bought(mage_upgrades::kSpellPenetration, mage_upgrades::kColumn) &&
                                impact::rollOne(MageBolt::kPenetrationRollMax);
        hit.armourFactor = penetrates ? 0.0f : 1.0f;
        hit.hurt = false;
        monster->takeHit(hit);
    }
}

void Twister::removeTwisterAction(float) {
    // Stops the strikes and chase first, so the ending animation does no damage.
    unscheduleAllCallbacks();
    sprite->stopAllActions();
    sprite->runAction(engine::Sequence::create(impact::playOnce("ArchMageTwister_end"),
                                               engine::CallFunc::create([this] { removeTwister(); })));
}

void Twister::removeTwister() {
    removeFromParentAndCleanup(true);
}
