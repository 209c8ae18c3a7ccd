/*
 * Builds the mage tower's pictures, counts the tower in with the battle and sends one straight
 * bolt per tick at the nearest living monster. Being counted needs both finished pictures and a
 * host, which can arrive in either order, so initTower and onEnter each try it and `countedBy`
 * keeps it to one time. Bolts belong to the spot, and their start, aim and flight are all in its
 * space.
 */
#include "towers/BaseMageTower.h"

#include <cmath>
#include <string>

#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Spawn.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Log.h"
#include "frame/SoundManager.h"
#include "monsters/BaseMonster.h"
#include "projectiles/Bullet.h"
#include "towers/TowerHost.h"

namespace {

constexpr float kTowerY = -10.0f;
constexpr float kShooterAboveCentre = 34.0f;
constexpr float kShooterRightOfCentre = 3.0f;
constexpr float kDegreesPerRadian = 57.29578f;

constexpr int kArchMageKind = 4;
constexpr int kNecromancerKind = 5;

// The tower picture and the mage on it of a picture kind.
std::string towerPicture(int kind) {
    if (kind == kArchMageKind) return "ArchMageTower.png";
    if (kind == kNecromancerKind) return "NecromancerTower.png";
    return engine::formatString("mage_lvl%d_0001.png", kind);
}

const char* shooterPicture(int kind) {
    if (kind == kArchMageKind) return "ArchMageGuy_0001.png";
    if (kind == kNecromancerKind) return "NecomancerMage_0001.png";
    return "mage_shooter_0001.png";
}

void play(engine::Sprite* sprite, const std::string& animation) {
    if (sprite)
        sprite->runAction(engine::Animate::create(engine::AnimationCache::getInstance()->getAnimation(animation)));
}

} // namespace

void BaseMageTower::addTerrain() {
    terrainSprite = engine::Sprite::createWithSpriteFrameName("terrain_mage_0004.png");
    terrainSprite->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    addChild(terrainSprite, -1);
}

void BaseMageTower::initTower(int pictureKind) {
    towerSprite = engine::Sprite::createWithSpriteFrameName(towerPicture(pictureKind));
    shooter = engine::Sprite::createWithSpriteFrameName(shooterPicture(pictureKind));
    const engine::Size size = towerSprite->getContentSize();
    // The mage is a child of the tower picture, so this counts from the picture's lower left
    // corner: on a picture of 100 by 90 it stands at (53, 79).
    shooter->setPosition(engine::Vec2(size.width / 2 + kShooterRightOfCentre, size.height / 2 + kShooterAboveCentre));
    towerSprite->addChild(shooter);
    towerSprite->setPosition(engine::Vec2(0, kTowerY));
    // Must be set before joinMageTowers, which returns at once while it is false.
    built = true;
    joinMageTowers();
    addChild(towerSprite);
}

void BaseMageTower::joinMageTowers() {
    if (!built || countedBy) return;
    TowerHost* battle = getHost();
    // No host yet is not an error: onEnter tries again when the tower enters the scene.
    if (!battle) return;
    battle->addMageTower(this);
    countedBy = battle;
}

void BaseMageTower::onEnter() {
    BaseTower::onEnter();
    joinMageTowers();
}

void BaseMageTower::removeTower() {
    // Uses the battle that counted the tower, not getHost; a tower that was never counted skips
    // the call, and the reset keeps a repeated removal from signing off twice.
    if (TowerHost* battle = countedBy.get()) battle->removeMageTower(this);
    countedBy.reset();
    BaseTower::removeTower();
}

void BaseMageTower::buildLevelLook() {
    addTerrain();
    initTower(level);
}

void BaseMageTower::startShooting() {
    const TowerRow* row = tower_catalogue::find(towerType);
    schedule(&BaseMageTower::shoot, row ? row->period : kShotPeriod);
}

Bullet* BaseMageTower::placeBolt(Bullet* bolt, int damage) {
    engine::Node* spot = getParent();
    if (!bolt || !spot) return nullptr;
    bolt->setMaxForce(damage);
    bolt->setTargets(liveMonsters());
    // On the spot, so a bolt in flight still lands after the tower is sold or replaced.
    spot->addChild(bolt);
    bolt->setPosition(engine::Vec2(kBoltStartX, kBoltStartY));
    return bolt;
}

void BaseMageTower::shoot(float) {
    checkNearestMonster();
    BaseMonster* target = getNearestMonster();
    engine::Node* spot = getParent();
    if (!target || target->getCurrHp() <= 0 || !spot) return;
    Bullet* bolt = MageTowerBullet();
    // Checked before the sound and the animations, so a shot without a bolt is neither heard nor
    // seen.
    if (!bolt) return;
    SoundManager::playMageTowerShot();

    // Where the monster is now, in the spot's space: the bolt does not follow it.
    const engine::Vec2 aim = target->body->getPosition() - spot->getPosition();
    // The bolt's picture points right at rotation 0; turned along the flight.
    const engine::Vec2 back = bolt->getPosition() - aim;
    // From (0, 50) to (100, 50) `back` is (-100, 0), its angle 180 and the rotation 0, pointing
    // right. Straight down to (0, -50) the angle is 90 and the rotation 90, which is clockwise and
    // so points down.
    bolt->setRotation(180.0f - std::atan2(back.y, back.x) * kDegreesPerRadian);
    play(towerSprite, engine::formatString("level%d_mage_shine", level));
    // Up or down is judged from the spot's origin, not from the mage's height; a monster level
    // with the origin counts as down.
    play(shooter, aim.y > 0 ? "mage_shoot_up" : "mage_shoot_down");

    // The flight has to be set before shoot starts the bolt.
    bolt->setBulletAction(engine::Spawn::create(engine::MoveTo::create(kBoltFlightSeconds, aim)));
    bolt->shoot();
}
