/*
 * Builds the look of an archer tower and fires arrows from its two shooters in turn. Each timer
 * tick picks the nearest monster, makes an arrow through ArrowTowerBullet, and gives it a fixed
 * curved flight to where the monster stands. shooterTurn links the ticks: it selects the shooter,
 * the starting point and the sound. Arrows belong to the tower's parent, so shooting needs the
 * tower to be attached to a spot.
 */
#include "towers/BaseArrowTower.h"

#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Spawn.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Log.h"
#include "frame/SoundManager.h"
#include "monsters/BaseMonster.h"
#include "projectiles/Arrow.h"
#include "projectiles/Bullet.h"
#include "towers/Terrain.h"

namespace {
constexpr float kShooterHeight = 30.0f;
constexpr float kRightShooterX = 10.0f;
constexpr float kLeftTurnEnd = -90.0f;
constexpr float kRightTurnEnd = 270.0f;
constexpr float kArrowStartRotation = 90.0f;
} // namespace

void BaseArrowTower::addTerrain() {
    terrainSprite = engine::Sprite::createWithSpriteFrameName("terrain_archer_0004.png");
    // Anchored at the middle of its top edge, the terrain hangs down from the tower's origin, and
    // -1 draws it behind the tower.
    terrainSprite->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    addChild(terrainSprite, -1);
}

void BaseArrowTower::initTower(int towerLevel) {
    towerSprite = engine::Sprite::createWithSpriteFrameName(engine::formatString("archer_tower_000%d.png", towerLevel));
    const std::string shooterFrame = engine::formatString("tower_archer_lvl%d_shooter_0001.png", towerLevel);
    leftShooter = engine::Sprite::createWithSpriteFrameName(shooterFrame);
    rightShooter = engine::Sprite::createWithSpriteFrameName(shooterFrame);
    const engine::Size size = towerSprite->getContentSize();
    // The shooters are children of the tower picture, so their places are counted from its lower
    // left corner: 10 to either side of the centre and 18 above it.
    leftShooter->setPosition(engine::Vec2(size.width / 2 - 10, size.height / 2 + 18));
    rightShooter->setPosition(engine::Vec2(size.width / 2 + 10, size.height / 2 + 18));
    towerSprite->addChild(leftShooter);
    towerSprite->addChild(rightShooter);
    addChild(towerSprite, 0);
    shooterTurn = 1;
}

void BaseArrowTower::buildLevelLook() {
    addTerrain();
    initTower(level);
}

void BaseArrowTower::startShooting() {
    const TowerRow* row = tower_catalogue::find(towerType);
    // A tower type without a catalogue row shoots once a second.
    schedule(&BaseArrowTower::shoot, row ? row->period : 1.0f);
}

Bullet* BaseArrowTower::ArrowTowerBullet() {
    return placeArrow(Arrow::create(), force);
}

Bullet* BaseArrowTower::placeArrow(Bullet* arrow, int damage) {
    engine::Node* spot = getParent();
    // Callers must expect null here; shoot then skips the tick without changing the shooter's
    // turn.
    if (!arrow || !spot) return nullptr;
    arrow->setRotation(kArrowStartRotation);
    arrow->setMaxForce(damage);
    arrow->setTargets(liveMonsters());
    // On the spot, so an arrow in flight still lands after the tower is sold or replaced.
    spot->addChild(arrow);
    arrow->setPosition(engine::Vec2(0, 0));
    return arrow;
}

void BaseArrowTower::shoot(float) {
    checkNearestMonster();
    const std::string downName = engine::formatString("level%d_shoot_down", level);
    const std::string topName = engine::formatString("level%d_shoot_top", level);
    BaseMonster* target = getNearestMonster();
    engine::Node* spot = getParent();
    // A tick without a living target ends here, before an arrow is made.
    if (!target || target->getCurrHp() <= 0 || !spot) return;
    Bullet* arrow = ArrowTowerBullet();
    if (!arrow) return;

    // Where the monster is now, in the spot's space: the arrow does not follow it.
    const engine::Vec2 aim = target->body->getPosition() - spot->getPosition();
    // Read before the arrow moves to its shooter, while placeArrow has it at x 0. A monster at x 5
    // is therefore on the right even when the right shooter, at x 10, fires; one at exactly 0
    // counts as left.
    const bool onLeft = aim.x - arrow->getPositionX() <= 0;
    const float endAngle = onLeft ? kLeftTurnEnd : kRightTurnEnd;

    engine::Sprite* shooter = shooterTurn == 1 ? leftShooter : rightShooter;
    arrow->setPosition(engine::Vec2(shooterTurn == 1 ? 0 : kRightShooterX, kShooterHeight));
    shooterTurn = shooterTurn == 1 ? 2 : 1;
    if (shooter) {
        shooter->setFlippedX(onLeft);
        // The arrow is at shooter height by now, so a monster up to 30 above the spot still gets
        // the downward animation.
        const std::string& name = aim.y - arrow->getPositionY() <= 0 ? downName : topName;
        shooter->runAction(engine::Animate::create(engine::AnimationCache::getInstance()->getAnimation(name)));
    }
    // The turn has already passed on, so 1 here means the right shooter has just fired.
    if (shooterTurn == 1)
        SoundManager::playArrowShoot1();
    else
        SoundManager::playArrowShoot2();

    const engine::Vec2 from = arrow->getPosition();
    // Both control points lie kArcHeight above the ends, which makes the arrow rise and drop in an
    // arc. From 90 degrees it turns by -180 to -90 for a monster on the left, or by +180 to 270 on
    // the right: the same final heading, reached the opposite way round.
    auto* flight =
        engine::Spawn::create(engine::BezierTo::create(kFlightSeconds, engine::Vec2(from.x, from.y + kArcHeight),
                                                       engine::Vec2(aim.x, aim.y + kArcHeight), aim),
                              engine::RotateTo::create(kFlightSeconds, endAngle));
    // The flight has to be handed over before shoot sets the arrow going.
    arrow->setBulletAction(flight);
    arrow->shoot();
}
