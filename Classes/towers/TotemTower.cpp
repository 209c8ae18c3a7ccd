/*
 * Runs a tower that throws axes from two alternating shooters and plants a pair of totems when a
 * charge is ready. Each shoot call rescans the monsters, checks whether it may fire, plants the
 * totems if totemReady is set, and then sends an axe to the same aim point. A separate timer,
 * TotemCD, only sets that flag, and plantTotems clears it. Monster positions are on the map while
 * axes and totems are aimed in the spot's space, so the tower must have a parent spot to fire.
 */
#include "towers/TotemTower.h"

#include <cmath>
#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Spawn.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Autorelease.h"
#include "engine/base/RefVector.h"
#include "frame/SoundManager.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterList.h"
#include "projectiles/RedTotem.h"
#include "projectiles/TotemAxe.h"
#include "projectiles/VioletTotem.h"

namespace {

constexpr float kShooterHeight = 30.0f;
constexpr float kRightShooterX = 10.0f;
constexpr float kShooterAboveCentre = 28.0f;
constexpr float kEyesY = -25.0f;

engine::Animation* animation(const char* name) {
    return engine::AnimationCache::getInstance()->getAnimation(name);
}

} // namespace

TotemTower* TotemTower::create() {
    return engine::autoreleased(new (std::nothrow) TotemTower(), &TotemTower::init);
}

bool TotemTower::init() {
    if (!Sprite::init()) return false;
    addTerrain();
    takeNumbersOf(kTotem);
    towerSprite = engine::Sprite::createWithSpriteFrameName("TotemTower.png");
    leftShooter = engine::Sprite::createWithSpriteFrameName("TotemTower_Shooter_0001.png");
    rightShooter = engine::Sprite::createWithSpriteFrameName("TotemTower_Shooter_0001.png");
    const engine::Size size = towerSprite->getContentSize();
    // The shooters are children of towerSprite, so these points are in its space: 10 either side
    // of its middle and 28 above it.
    leftShooter->setPosition(engine::Vec2(size.width / 2 - 10, size.height / 2 + kShooterAboveCentre));
    rightShooter->setPosition(engine::Vec2(size.width / 2 + 10, size.height / 2 + kShooterAboveCentre));
    towerSprite->addChild(leftShooter);
    towerSprite->addChild(rightShooter);
    addChild(towerSprite);
    shooterTurn = 1;
    setListener();

    eyesSprite = engine::Sprite::createWithSpriteFrameName("TotemTower_EyesDown_0001.png");
    eyesSprite->setPosition(engine::Vec2(0, kEyesY));
    addChild(eyesSprite);
    // The tower starts charged, so its first throw plants totems without waiting for the timer.
    totemReady = true;
    eyesSprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation("TotemTower_EyesDown"))));
    menuShown = false;
    startShooting();
    // This clock runs on its own and is not restarted by planting: totems planted at 4 s are ready
    // again at 5 s.
    schedule(&TotemTower::TotemCD, kTotemPeriod);
    SoundManager::playTotemReady();
    return true;
}

Bullet* TotemTower::ArrowTowerBullet() {
    return placeArrow(TotemAxe::create(), force);
}

void TotemTower::checkNearestMonster() {
    shotCount = 0;
    BaseMonster* target = nullptr;
    const engine::Node* spot = getParent();
    if (spot) {
        // A copy: hits and deaths during the scan change the live list itself.
        const engine::RefVector<BaseMonster> monsters = MonsterList::snapshotOf(liveMonsters());
        const engine::Vec2 origin = spot->getPosition();
        double best = scope;
        for (BaseMonster* monster : monsters) {
            // Skipping monsters without a body lets shoot read the chosen target's body without a
            // check of its own.
            if (!monster->body) continue;
            const engine::Vec2 at = monster->body->getPosition();
            const double dx = double(at.x) - double(origin.x);
            const double dy = double(at.y) - double(origin.y);
            const double distance = std::sqrt(dx * dx + dy * dy);
            // best starts at the range and shrinks with each accepted monster. With range 200 and
            // distances 150, 120, 130 and 90 in list order, the first, second and fourth are
            // accepted: the target is at 90 and shotCount is 3. List order therefore affects the
            // count, and a monster at exactly 200 is out.
            if (best > distance && monster->getAttackByTower()) {
                best = distance;
                target = monster;
                ++shotCount;
            }
        }
    }
    // Written even when nothing was found, so a target from an earlier scan is not kept.
    nearestMonster = target;
}

void TotemTower::TotemCD(float) {
    totemReady = true;
}

// Uses the parent spot without a check; shoot calls this only after making sure there is one.
void TotemTower::plantTotems(engine::Vec2 aim) {
    engine::Node* spot = getParent();
    SoundManager::playTotemSpirits();
    if (RedTotem* red = RedTotem::create()) {
        red->setTargets(liveMonsters());
        spot->addChild(red);
        red->shoot(aim + engine::Vec2(kTotemOffset, kTotemOffset));
    }
    if (VioletTotem* violet = VioletTotem::create()) {
        violet->setTargets(liveMonsters());
        spot->addChild(violet);
        violet->shoot(aim - engine::Vec2(kTotemOffset, kTotemOffset));
    }
    // The charge is spent even if one or both totems could not be created.
    totemReady = false;
}

void TotemTower::shoot(float) {
    checkNearestMonster();
    BaseMonster* target = getNearestMonster();
    const engine::Node* spot = getParent();
    if (!target || target->getCurrHp() <= 0 || !spot) return;
    // Five changes still fire and six do not. Returning here leaves the shooter's turn and the
    // totem charge untouched.
    if (shotCount > kMostCandidateChanges) return;
    Bullet* axe = ArrowTowerBullet();
    if (!axe) return;
    // From map to spot space: a target at (300, 220) and a spot at (250, 200) give aim (50, 20).
    // The totems then go to (70, 40) and (30, 0), the thrower is not mirrored, and 20 - 30 = -10
    // picks the downward animation.
    const engine::Vec2 aim = target->body->getPosition() - spot->getPosition();
    if (totemReady) plantTotems(aim);

    engine::Sprite* thrower = shooterTurn == 1 ? leftShooter : rightShooter;
    axe->setPosition(engine::Vec2(shooterTurn == 1 ? 0 : kRightShooterX, kShooterHeight));
    shooterTurn = shooterTurn == 1 ? 2 : 1;
    if (thrower) {
        // Mirrored towards a target on the left (straight above counts as left).
        thrower->setFlippedX(aim.x <= 0);
        const char* name = aim.y - kShooterHeight <= 0 ? "TotemTower_Shooter_down" : "TotemTower_Shooter_up";
        thrower->runAction(engine::Animate::create(animation(name)));
    }
    SoundManager::playTotemShot();
    // Both actions run together for the same time. The end point is fixed at the throw, so the axe
    // does not follow a monster that walks on.
    axe->setBulletAction(engine::Spawn::create(engine::MoveTo::create(kAxeFlightSeconds, aim),
                                               engine::RotateTo::create(kAxeFlightSeconds, kAxeTurnDegrees)));
    axe->shoot();
}
