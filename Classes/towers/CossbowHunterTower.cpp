/*
 * Runs a tower whose two crossbowmen fire in turn, with a heavy hit in place of an arrow after a
 * set number of shots. shoot looks for the target, works out its position relative to the spot and
 * passes that to arrowShot or specialHit; both let takeTurn animate the man and pass the turn.
 * shooterTurn and shotCount carry the state from one shot to the next.
 */
#include "towers/CossbowHunterTower.h"

#include <cmath>
#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Spawn.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"
#include "monsters/BaseMonster.h"
#include "monsters/Hit.h"
#include "projectiles/Bullet.h"

namespace {

constexpr float kShooterHeight = 30.0f;
constexpr float kRightShooterX = 10.0f;
constexpr float kShooterAboveCentre = 28.0f;
constexpr float kHawkY = 20.0f;
constexpr float kDegreesPerRadian = 57.29578f;

engine::Animation* animation(const char* name) {
    return engine::AnimationCache::getInstance()->getAnimation(name);
}

} // namespace

CossbowHunterTower* CossbowHunterTower::create() {
    return engine::autoreleased(new (std::nothrow) CossbowHunterTower(), &CossbowHunterTower::init);
}

bool CossbowHunterTower::init() {
    if (!Sprite::init()) return false;
    takeNumbersOf(kCossbowHunter);
    addTerrain();
    towerSprite = engine::Sprite::createWithSpriteFrameName("CossbowHunter_tower.png");
    leftShooter = engine::Sprite::createWithSpriteFrameName("CossbowHunter_shooter_0001.png");
    rightShooter = engine::Sprite::createWithSpriteFrameName("CossbowHunter_shooter_0001.png");
    const engine::Size size = towerSprite->getContentSize();
    // The shooters are children of the tower picture, so these positions count from its lower left
    // corner.
    leftShooter->setPosition(engine::Vec2(size.width / 2 - 10, size.height / 2 + kShooterAboveCentre));
    rightShooter->setPosition(engine::Vec2(size.width / 2 + 10, size.height / 2 + kShooterAboveCentre));
    towerSprite->addChild(leftShooter);
    towerSprite->addChild(rightShooter);
    addChild(towerSprite);
    // 1 stands for the left man and 2 for the right.
    shooterTurn = 1;
    shotCount = 0;
    setListener();

    hawkSprite = engine::Sprite::createWithSpriteFrameName("CossbowHunter_hawk_0001.png");
    hawkSprite->setPosition(engine::Vec2(0, kHawkY));
    addChild(hawkSprite);
    hawkSprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation("CossbowHunter_hawk"))));
    menuShown = false;
    startShooting();
    SoundManager::playCrossbowReady();
    return true;
}

// The turn passes before the animation starts, so a caller that needs to know who fires must read
// shooterTurn before this call. A target at exactly the arrow's starting height of 30 counts as
// down.
engine::Sprite* CossbowHunterTower::takeTurn(engine::Vec2 aim, const char* down, const char* up) {
    engine::Sprite* shooter = shooterTurn == 1 ? leftShooter : rightShooter;
    shooterTurn = shooterTurn == 1 ? 2 : 1;
    if (!shooter) return nullptr;
    // As the archers do: mirrored towards a target on the left (straight above counts as left), shooting down
    // at a target not above the arrow's start.
    shooter->setFlippedX(aim.x <= 0);
    shooter->runAction(engine::Animate::create(animation(aim.y - kShooterHeight <= 0 ? down : up)));
    return shooter;
}

// A call without a living target leaves both the count and the turn as they were. The target's
// body can be used unchecked, because checkNearestMonster passes over monsters that have none.
void CossbowHunterTower::shoot(float) {
    checkNearestMonster();
    BaseMonster* target = getNearestMonster();
    const engine::Node* spot = getParent();
    if (!target || target->getCurrHp() <= 0 || !spot) return;
    const engine::Vec2 aim = target->body->getPosition() - spot->getPosition();
    // The count goes 0 to 1 and 1 to 2 for two arrows, then 3 exceeds 2 and brings the special
    // hit, which sets it back to 0. As three shots are an odd number, the men alternate at the
    // special hit too: left, right, left special, then right, left, right special.
    if (++shotCount > kShotsBeforeSpecial)
        specialHit(target, aim);
    else
        arrowShot(aim);
}

// The rotation turns clockwise from a picture that points left. For a target straight above, at
// (0, 100), the angle is -90 degrees and the rotation 450, which is a quarter turn and points the
// arrow up. For a target straight to the left it comes to 360, so the picture is unturned.
void CossbowHunterTower::arrowShot(engine::Vec2 aim) {
    Bullet* arrow = ArrowTowerBullet();
    if (!arrow) return;
    // Turned along the flight from the spot's origin. The arrow's picture points left at rotation 0, so it
    // takes a half turn more than a right-pointing picture would.
    arrow->setRotation(180.0f - std::atan2(-aim.y, -aim.x) * kDegreesPerRadian + 180.0f);
    // The starting place is chosen before takeTurn, which would already name the other man.
    arrow->setPosition(engine::Vec2(shooterTurn == 1 ? 0 : kRightShooterX, kShooterHeight));
    takeTurn(aim, "CossbowHunter_shooter_down", "CossbowHunter_shooter_up");
    if (shooterTurn == 1)
        SoundManager::playArrowShoot1();
    else
        SoundManager::playArrowShoot2();
    // The end point is fixed when the arrow leaves; it does not follow the monster.
    arrow->setBulletAction(engine::Spawn::create(engine::MoveTo::create(kArrowFlightSeconds, aim)));
    arrow->shoot();
}

void CossbowHunterTower::specialHit(BaseMonster* target, engine::Vec2 aim) {
    takeTurn(aim, "CossbowHunter_shooter_skill_down", "CossbowHunter_shooter_skill_up");
    SoundManager::playCrossbowMultishot();
    // Armour does not enter.
    Hit hit;
    hit.damage = kSpecialDamage;
    hit.kind = HitKind::Pure;
    target->takeHit(hit);
    // Starts the next round of plain arrows.
    shotCount = 0;
}
