/*
 * Flies a missile at one chosen monster and blasts that monster alone. shoot picks the target,
 * fixes the flight to where the monster stands at launch and hands a weak reference to the landing
 * step. The node stays at its start while its picture moves, so the explosion plays where the
 * picture has arrived. The missile must already be on its parent when shoot is called.
 */
#include "projectiles/Missile.h"

#include <cmath>
#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/base/RefVector.h"
#include "engine/scene/ProgressTimer.h"
#include "frame/SoundManager.h"
#include "monsters/BaseMonster.h"
#include "monsters/Hit.h"
#include "projectiles/Impact.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// What the monster's life bar shows, in per cent.
float lifeShown(const BaseMonster* monster) {
    if (const engine::ProgressTimer* bar = monster->getHpBar()) return bar->getPercentage();
    const float max = monster->getMaxHp();
    // A monster with 30 of 120 points gives 25; a maximum of zero gives 0 rather than a division
    // by zero.
    return max > 0 ? monster->getCurrHp() / max * 100.0f : 0.0f;
}

} // namespace

Missile* Missile::create() {
    return engine::autoreleased(new (std::nothrow) Missile(), &Missile::init);
}

bool Missile::init() {
    if (!Bullet::init()) return false;
    setPicture("mech_missile_0001.png");
    maxForce = kDamage;
    return true;
}

// An aimed monster at or above the threshold is kept. Below it, the first targetable monster in
// list order that is strictly above the threshold takes its place, and if there is none the aimed
// one is struck after all.
BaseMonster* Missile::chooseTarget(BaseMonster* aimed) const {
    if (!aimed || lifeShown(aimed) >= kRetargetPercent) return aimed;
    const engine::RefVector<BaseMonster> monsters = targetSnapshot();
    for (BaseMonster* monster : monsters)
        if (monster->body && monster->getAttackByTower() && lifeShown(monster) > kRetargetPercent) return monster;
    return aimed;
}

float Missile::rotationFor(engine::Vec2 flight) {
    if (flight.x == 0 && flight.y == 0) return 0;
    // Clockwise rotation in degrees: minus the flight's angle from the x axis.
    return -std::atan2(flight.y, flight.x) * kDegreesPerRadian;
}

// On false the missile has already been taken off its parent, so the caller has nothing left to
// launch.
bool Missile::shoot(BaseMonster* aimed, engine::Vec2 start) {
    BaseMonster* target = chooseTarget(aimed);
    const engine::Node* parent = getParent();
    if (!target || !target->body || !parent || !sprite) {
        removeFromParentAndCleanup(true);
        return false;
    }
    setPosition(start);
    // Turns the map position into an offset inside this node: a body at (500, 300), a parent at
    // (100, 100) and a start of (50, 20) give (350, 180).
    const engine::Vec2 flight = target->body->getPosition() - parent->getPosition() - start;
    sprite->setRotation(rotationFor(flight));
    // The monster may be gone before the missile lands; the weak reference then reads as null and
    // the landing skips the damage.
    engine::WeakPtr<BaseMonster> struck(target);
    sprite->runAction(
        engine::Sequence::create(engine::MoveTo::create(kFlightSeconds, flight),
                                 engine::CallFunc::create([this, struck] { removeBullet(struck.get()); })));
    return true;
}

void Missile::removeBullet(BaseMonster* target) {
    impact::vibrate();
    // No distance is checked here, so a monster that has walked on since launch is still hit. For
    // a dead or vanished one the shake and the explosion still play.
    if (target && target->getCurrHp() > 0) {
        SoundManager::playBomb();
        Hit hit;
        hit.damage = static_cast<float>(maxForce);
        hit.blast = true;
        hit.hurt = false;
        target->takeHit(hit);
    }
    if (!sprite) {
        removeFromParentAndCleanup(true);
        return;
    }
    sprite->runAction(engine::Sequence::create(impact::playOnce("bomb"),
                                               engine::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
}
