/*
 * Drives a walker whose clock tick scans the live monsters and takes the first action that
 * applies: slick, bomb, missile, or a mere turn of the body. Projectiles join the walker's parent
 * spot, so a bomb's target is converted from map space to spot space. The slick and the missile
 * are released by callbacks at the end of body animations, so stopping the body's actions cancels
 * them. A move order does that, then restarts the clock with the walking time as its delay.
 */
#include "units/Mecha.h"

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
#include "engine/base/RefVector.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/SoundManager.h"
#include "frame/StarUpgrades.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterList.h"
#include "projectiles/Bomb.h"
#include "projectiles/Impact.h"
#include "projectiles/Missile.h"
#include "projectiles/Shit.h"

namespace {

double distanceBetween(engine::Vec2 a, engine::Vec2 b) {
    const double dx = double(b.x) - double(a.x);
    const double dy = double(b.y) - double(a.y);
    return std::sqrt(dx * dx + dy * dy);
}
} // namespace

Mecha* Mecha::create() {
    return engine::autoreleased(new (std::nothrow) Mecha(), &Mecha::init);
}

bool Mecha::init() {
    if (!BaseSoldier::init()) return false;
    body = engine::Sprite::createWithSpriteFrameName("Mecha_0001.png");
    shittingSprite = engine::Sprite::createWithSpriteFrameName("Mecha_Shitting_0001.png");
    addChild(body);
    addChild(shittingSprite);
    farthestMonster.reset();
    nearerCount = 0;
    shitReady = true;
    // The first clock keeps 1.5 s whatever the upgrades.
    startClock(kPeriod, 0);
    return true;
}

// `delay` holds back the first tick: init passes 0, a move passes its walking time.
void Mecha::startClock(float interval, float delay) {
    period = interval;
    schedule(&Mecha::bombMonster, interval, engine::Scheduler::kRepeatForever, delay);
}

// The count depends on list order, not only on how many monsters are near: distances 150, 120, 90
// give 3, while 90, 120, 150 give 1.
void Mecha::checkNearestMonster() {
    nearerCount = 0;
    int best = kBombRange;
    BaseMonster* candidate = nullptr;
    const engine::Vec2 at = mapPosition();
    const engine::RefVector<BaseMonster> monsters = MonsterList::snapshotOf(liveMonsters());
    for (BaseMonster* monster : monsters) {
        if (!monster->body) continue;
        const double d = distanceBetween(at, monster->body->getPosition());
        // The best so far is kept as a whole number.
        if (double(best) > d && monster->getAttackByTower()) {
            // The fraction is dropped: after a monster at 120.7 the next must be nearer than 120,
            // so one at 120.3 does not replace it.
            best = static_cast<int>(d);
            candidate = monster;
            ++nearerCount;
        }
    }
    nearestMonster = candidate;
}

void Mecha::checkFarestMonster() {
    const engine::Node* spot = getParent();
    const engine::Vec2 origin = spot ? spot->getPosition() : engine::Vec2();
    BaseMonster* found = nullptr;
    const engine::RefVector<BaseMonster> monsters = MonsterList::snapshotOf(liveMonsters());
    for (BaseMonster* monster : monsters) {
        if (!monster->body || !monster->getAttackByTower()) continue;
        if (distanceBetween(origin, monster->body->getPosition()) > double(kMissileThreshold)) {
            found = monster;
            // The first match ends the scan: with monsters at 210 and 400 in that order, the one
            // at 210 is taken.
            break;
        }
    }
    // Assigned even when nothing was found, so a target from an earlier tick does not linger.
    farthestMonster = found;
}

// `monster` must have a body; both scans skip those without one. A monster at exactly the same x
// counts as being on the left.
void Mecha::face(const BaseMonster& monster) {
    const bool right = monster.body->getPositionX() > mapPosition().x;
    body->setFlippedX(!right);
    shittingSprite->setFlippedX(!right);
}

void Mecha::bombMonster(float) {
    engine::Node* spot = getParent();
    if (!spot) return;
    checkNearestMonster();
    // Takes at least three improvements in the scan just made. The flag is cleared in addShit,
    // once the animation has ended.
    if (shitReady && nearerCount > kCrowdCount) {
        body->runAction(engine::Sequence::create(impact::playOnce("Mecha_shit"),
                                                 engine::CallFunc::create([this] { shitting(); }),
                                                 engine::CallFunc::create([this] { addShit(); })));
        return;
    }
    BaseMonster* near = nearestMonster.get();
    // A candidate with no hit points left is passed over, and the tick goes on to the missile.
    if (near && near->getCurrHp() > 0) {
        const engine::Vec2 target = near->body->getPosition() - spot->getPosition();
        Bullet* bomb = MechaBullet();
        if (!bomb) return;
        // Must come before the start point is worked out, which reads the side from the body's
        // flip.
        face(*near);
        const bool right = !body->isFlippedX();
        // The bomb starts 30 above the walker and 30 behind it: facing right, from (0, 0) it
        // leaves at (-30, 30).
        const engine::Vec2 from =
            bomb->getPosition() + engine::Vec2(right ? -kBombStartOffset : kBombStartOffset, kBombStartOffset);
        bomb->setPosition(from);
        // Both control points lie 200 above their ends, so between level ends the curve peaks at
        // three quarters of that, 150, halfway through the flight.
        bomb->setBulletAction(engine::Spawn::create(
            engine::BezierTo::create(kBombFlightSeconds, engine::Vec2(from.x, from.y + kArcHeight),
                                     engine::Vec2(target.x, target.y + kArcHeight), target),
            engine::RotateTo::create(kBombFlightSeconds, kBombTurnDegrees)));
        bomb->shoot();
        body->runAction(impact::playOnce("Mecha_attack"));
        return;
    }
    checkFarestMonster();
    const BaseMonster* far = farthestMonster.get();
    if (far && far->getCurrHp() > 0) {
        face(*far);
        shootMissiles();
        return;
    }
    // Nothing to fire at: the walker looks the other way.
    body->setFlippedX(!body->isFlippedX());
}

// Returns null without a spot to hold the bomb. Otherwise the bomb is already in the spot, at the
// walker's position, and the caller moves it to its start.
Bullet* Mecha::MechaBullet() {
    engine::Node* spot = getParent();
    Bomb* bomb = Bomb::createBombWithType(kBombKind);
    if (!bomb || !spot) return nullptr;
    bomb->setPosition(getPosition());
    bomb->setTargets(liveMonsters());
    spot->addChild(bomb);
    return bomb;
}

void Mecha::shootMissiles() {
    Missile* missile = Missile::create();
    if (!missile) return;
    missile->setPosition(getPosition());
    missile->setTargets(liveMonsters());
    // The target and the start as they are now. The missile joins the spot when it is launched, so a walker
    // removed during its shooting leaves none behind.
    const engine::WeakPtr<BaseMonster> target(farthestMonster.get());
    const engine::Vec2 start = getPosition();
    // Until launch the missile has no parent, so this reference, copied into the callback, keeps
    // it alive through the animation.
    const engine::RefPtr<Missile> held(missile);
    body->runAction(
        engine::Sequence::create(impact::playOnce("Mecha_shoot"), engine::CallFunc::create([this, held, target, start] {
                                     engine::Node* spot = getParent();
                                     if (!spot) return;
                                     spot->addChild(held.get());
                                     // `target` is weak: if the monster went away during the
                                     // animation, null is passed here.
                                     held->shoot(target.get(), start);
                                 })));
}

void Mecha::shitting() {
    shittingSprite->runAction(impact::playOnce("Mecha_shitting"));
}

void Mecha::addShit() {
    engine::Node* spot = getParent();
    if (!spot) return;
    SoundManager::playMechShit();
    if (Shit* slick = Shit::create()) {
        // Half the body's height below the walker's position, at its feet: a picture 80 high puts
        // the slick 40 lower.
        slick->setPosition(engine::Vec2(getPositionX(), getPositionY() - body->getContentSize().height / 2));
        slick->setTargets(liveMonsters());
        spot->addChild(slick);
        slick->shoot();
    }
    // From here ticks fall through to bombs and missiles until shitCD sets the flag again.
    shitReady = false;
    scheduleOnce(&Mecha::shitCD, kSlickCooldown);
}

void Mecha::shitCD(float) {
    shitReady = true;
}

void Mecha::runToLocation(engine::Vec2 point) {
    // Drops an earlier walk together with its closing callback, which would otherwise clear
    // `walking` in the middle of the new one.
    stopAllActions();
    body->stopAllActions();
    unschedule(&Mecha::bombMonster);
    body->setFlippedX(!(point.x > getPositionX()));
    engine::Animation* walk = engine::AnimationCache::getInstance()->getAnimation("Mecha_walk");
    if (walk && walk->getDuration() > 0) body->runAction(engine::RepeatForever::create(engine::Animate::create(walk)));
    // At a speed of 100, a point 250 away takes 2.5 s.
    const float time = getPosition().distance(point) / kSpeed;
    walking = true;
    runAction(engine::Sequence::create(engine::MoveTo::create(time, point), engine::CallFunc::create([this] {
                                           body->stopAllActions();
                                           walking = false;
                                       })));
    SoundManager::playMechWalk();
    // Read on each move, so an upgrade bought while the walker stands shortens the period from 1.5
    // s to 1 s only after its next move.
    const bool tinkering = star_upgrades::bought(artillery_upgrades::kGnomishTinkering, artillery_upgrades::kColumn);
    startClock(tinkering ? kTinkeringPeriod : kPeriod, time);
}
