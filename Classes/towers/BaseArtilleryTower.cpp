/*
 * One flag, `loaded`, paces the whole cycle: the scheduled shoot clears it when it accepts a
 * target, fire launches the bomb and queues the delayed filledAnimation, and that sets it again. A
 * tick without a living target, or one that comes before the reload, changes nothing and leaves
 * the shot to a later tick. initTower must run before the first shot, since it creates the layers
 * and the name prefix that the animations are looked up by.
 */
#include "towers/BaseArtilleryTower.h"

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Log.h"
#include "monsters/BaseMonster.h"
#include "projectiles/Bomb.h"

namespace {
constexpr float kTurnDegrees = 180.0f;
}

void BaseArtilleryTower::addTerrain() {
    terrainSprite = engine::Sprite::createWithSpriteFrameName("terrain_artillery_0004.png");
    terrainSprite->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    addChild(terrainSprite, -1);
}

void BaseArtilleryTower::initTower(int towerLevel) {
    // The node's name doubles as the animation prefix: at level 2 play(barrelSprite, "barrel")
    // looks up "level2_Artillery_barrel", so renaming the node would break every lookup.
    setName(engine::formatString("level%d_Artillery_", towerLevel));
    auto layer = [towerLevel](int number, int frame) {
        return engine::Sprite::createWithSpriteFrameName(
            engine::formatString("tower_artillery_lvl%d_layer%d_%04d.png", towerLevel, number, frame));
    };
    towerBaseSprite = layer(1, 1);
    leftShooterSprite = layer(2, 1);
    rightShooterSprite = layer(3, 1);
    barrelSprite = layer(4, 1);
    smokeSprite = layer(5, 1);
    layer6Sprite = layer(6, 29);
    // Same z for every layer: each draws over the one added before it.
    for (engine::Sprite* sprite :
         {towerBaseSprite, leftShooterSprite, rightShooterSprite, barrelSprite, smokeSprite, layer6Sprite})
        addChild(sprite);
    addChild(layer(7, 1));
    loaded = true;
}

void BaseArtilleryTower::buildLevelLook() {
    addTerrain();
    initTower(level);
}

void BaseArtilleryTower::startShooting() {
    const TowerRow* row = tower_catalogue::find(towerType);
    // With the 3 s fallback the 1 s reload is over well before the next tick; a period shorter
    // than the reload would make some ticks find the tower unloaded and skip.
    schedule(&BaseArtilleryTower::shoot, row ? row->period : kShotPeriod);
}

void BaseArtilleryTower::play(engine::Sprite* sprite, const char* part) {
    if (!sprite) return;
    const std::string name = getName() + part;
    sprite->runAction(engine::Animate::create(engine::AnimationCache::getInstance()->getAnimation(name)));
}

Bullet* BaseArtilleryTower::ArtilleryTowerBullet() {
    engine::Node* spot = getParent();
    Bomb* bomb = Bomb::createBombWithType(level);
    if (!bomb || !spot) return nullptr;
    bomb->setPosition(engine::Vec2(0, kBombStartY));
    bomb->setTargets(liveMonsters());
    // On the spot, so a bomb in the air still lands after the tower is sold or replaced.
    spot->addChild(bomb);
    return bomb;
}

void BaseArtilleryTower::shoot(float) {
    checkNearestMonster();
    BaseMonster* target = getNearestMonster();
    const engine::Node* spot = getParent();
    if (!loaded || !target || target->getCurrHp() <= 0 || !spot) return;
    // Cleared before the sequence starts, so no later tick can fire a second bomb until
    // filledAnimation has run.
    loaded = false;
    // Where the monster is now, in the spot's space: the bomb does not follow it.
    const engine::Vec2 aim = target->body->getPosition() - spot->getPosition();
    // The callbacks keep only the aim point by value, so nothing here depends on the monster still
    // existing when the bomb leaves.
    runAction(engine::Sequence::create(engine::CallFunc::create([this] { fireAnimation(); }),
                                       engine::CallFunc::create([this, aim] { fire(aim); })));
}

void BaseArtilleryTower::fireAnimation() {
    play(leftShooterSprite, "leftShooter_hold");
    play(towerBaseSprite, "towerBase");
    play(barrelSprite, "barrel");
    play(rightShooterSprite, "rightShooter");
    play(smokeSprite, "smoke");
}

void BaseArtilleryTower::fire(engine::Vec2 target) {
    if (Bullet* bomb = ArtilleryTowerBullet()) {
        const engine::Vec2 from = bomb->getPosition();
        const float turn = target.x > from.x ? kTurnDegrees : -kTurnDegrees;
        // The control points sit 200 above the start and above the target: from (0, 30) to (100,
        // -50) they are (0, 230) and (100, 150), so the bomb climbs steeply and drops from above.
        bomb->setBulletAction(
            engine::Spawn::create(engine::BezierTo::create(kFlightSeconds, engine::Vec2(from.x, from.y + kArcHeight),
                                                           engine::Vec2(target.x, target.y + kArcHeight), target),
                                  engine::RotateTo::create(kFlightSeconds, turn)));
        bomb->shoot();
    }
    // Queued even when no bomb could be made; otherwise `loaded` would stay false and the tower
    // would never fire again.
    runAction(engine::Sequence::create(engine::DelayTime::create(kReloadSeconds),
                                       engine::CallFunc::create([this] { filledAnimation(); })));
}

void BaseArtilleryTower::filledAnimation() {
    play(leftShooterSprite, "leftShooter_throw");
    loaded = true;
}
