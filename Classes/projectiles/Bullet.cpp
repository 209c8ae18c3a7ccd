/*
 * Takes a projectile from launch to its end. A subclass's shoot can call fly, which runs the
 * stored flight and then the virtual removeBullet; for a physical shot that can go on to
 * resolvePhysicalHit, which either hits a monster or leaves a fading decal. The flight, the damage
 * and the target list have to be set before this starts. The list is held weakly and walked
 * through a copy, so a battle that is gone simply offers no targets.
 */
#include "projectiles/Bullet.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefVector.h"
#include "frame/StarUpgrades.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterList.h"

namespace {
constexpr float kDecalFadeSeconds = 1.0f;
constexpr int kFocusedAimBonus = 10;
constexpr int kAccuracyBonus = 20;
} // namespace

bool Bullet::init() {
    if (!Sprite::init()) return false;
    return true;
}

engine::Spawn* Bullet::getBulletAction() const {
    return bulletAction.get();
}

void Bullet::setBulletAction(engine::Spawn* action) {
    bulletAction = action;
}

void Bullet::setPicture(const char* frame) {
    sprite = engine::Sprite::createWithSpriteFrameName(frame);
    addChild(sprite);
}

void Bullet::setTargets(MonsterList* list) {
    targets = list;
}

engine::RefVector<BaseMonster> Bullet::targetSnapshot() const {
    return MonsterList::snapshotOf(targets.get());
}

// Adds one level of parent only, which is why a projectile has to hang on a direct child of the
// map. At (30, 10) under a parent at (200, 100) it gives (230, 110).
engine::Vec2 Bullet::mapPosition() const {
    engine::Vec2 at = getPosition();
    if (flyingOnMap) return at;
    if (const engine::Node* parent = getParent()) at = at + parent->getPosition();
    return at;
}

engine::Rect Bullet::hitRect() const {
    const engine::Size own = getContentSize();
    const engine::Vec2 corner = mapPosition() - engine::Vec2(own.width / 2, own.height / 2);
    return engine::Rect(corner, sprite ? sprite->getContentSize() : engine::Size());
}

BaseMonster* Bullet::firstMonsterHit() const {
    const engine::Rect box = hitRect();
    // A copy: a kill during the walk changes the live list itself.
    const engine::RefVector<BaseMonster> monsters = targetSnapshot();
    for (BaseMonster* monster : monsters) {
        if (!monster->body || !monster->getAttackByTower()) continue;
        if (monster->body->getBoundingBox().intersectsRect(box)) return monster;
    }
    return nullptr;
}

// The stronger upgrade is tested first and returns at once, so the two do not add up: with both
// bought the bonus is 20, not 30.
int Bullet::archerBonus() {
    if (star_upgrades::bought(archer_upgrades::kAccuracy, archer_upgrades::kColumn)) return kAccuracyBonus;
    if (star_upgrades::bought(archer_upgrades::kFocusedAim, archer_upgrades::kColumn)) return kFocusedAimBonus;
    return 0;
}

void Bullet::fly() {
    engine::Spawn* flight = bulletAction.get();
    auto* land = engine::CallFunc::create([this] { removeBullet(); });
    // Without a flight the landing still runs as an action, so removeBullet is reached either way.
    if (flight)
        runAction(engine::Sequence::create(flight, land));
    else
        runAction(land);
    // Let go only after the sequence has been built and started, because until then this reference
    // is what keeps the flight alive.
    bulletAction = nullptr;
}

void Bullet::resolvePhysicalHit(float armourFactor, const char* missFrame) {
    if (BaseMonster* monster = firstMonsterHit()) {
        Hit hit;
        // With a force of 30 and "ACCURACY" bought this is 50, before the monster takes off its
        // armour.
        hit.damage = static_cast<float>(maxForce + (takesArcherUpgrades ? archerBonus() : 0));
        hit.kind = HitKind::Physical;
        hit.armourFactor = armourFactor;
        monster->takeHit(hit);
        removeFromParentAndCleanup(true);
        return;
    }
    if (!sprite) {
        removeFromParentAndCleanup(true);
        return;
    }
    // A miss stays on the ground where it fell, as it lay, and fades.
    sprite->setSpriteFrame(missFrame);
    // The node has to stay until the fade ends, since the decal is its child and goes with it.
    sprite->runAction(engine::Sequence::create(engine::FadeOut::create(kDecalFadeSeconds),
                                               engine::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
}
