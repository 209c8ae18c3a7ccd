/*
 * Runs a meteor from its fall to what it leaves on the ground. init starts the looping flame and
 * the smoke trail, shoot moves the node down and ends in removeBullet, and that strikes the
 * monsters at once and then plays the explosion before the node goes. Damage and radius are worked
 * out at landing, not at launch, so they follow the upgrades bought at that moment. The meteor
 * needs its parent and its targets before it falls.
 */
#include "projectiles/FireBall.h"

#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"
#include "frame/StarUpgrades.h"
#include "monsters/BaseMonster.h"
#include "projectiles/Remains.h"
#include "projectiles/Smoke.h"
#include "projectiles/SpellEffects.h"

namespace {
constexpr int kFireActionTag = 0;

engine::Animate* animation(const char* name) {
    return engine::Animate::create(engine::AnimationCache::getInstance()->getAnimation(name));
}

bool meteorUpgrade(int row) {
    return star_upgrades::bought(row, star_upgrades::kMeteor);
}
} // namespace

// Checked from strongest to weakest, and the first one bought decides. With kBurningSkies and
// kConflagration both bought the bonus is 200, so a meteor with the base 500 deals 700.
int FireBall::damageBonus() {
    if (meteorUpgrade(kCataclysm)) return 350;
    if (meteorUpgrade(kConflagration)) return 200;
    if (meteorUpgrade(kBurningSkies)) return 100;
    return 0;
}

float FireBall::blastRadius() {
    // Only this row widens the blast; kCataclysm raises the damage but leaves the radius alone.
    return meteorUpgrade(kConflagration) ? kWideRadius : kRadius;
}

FireBall* FireBall::create() {
    return engine::autoreleased(new (std::nothrow) FireBall(), &FireBall::init);
}

bool FireBall::init() {
    if (!Bullet::init()) return false;
    setPicture("fireball_proyectile_0001.png");
    maxForce = kBaseDamage;
    round();
    // Every frame rather than every 0.01 s: one puff a frame draws the same trail with far fewer nodes.
    schedule(&FireBall::smoke);
    return true;
}

void FireBall::round() {
    sprite->setRotation(90);
    engine::Action* fire = engine::RepeatForever::create(animation("fireBall_fire"));
    fire->setTag(kFireActionTag);
    sprite->runAction(fire);
}

// `start` is the top of the fall, not the point of impact: from (100, 400) the meteor lands at
// (100, 80).
void FireBall::shoot(engine::Vec2 start) {
    setPosition(start);
    runAction(engine::Sequence::create(engine::MoveBy::create(kFallTime, engine::Vec2(0, -kFallHeight)),
                                       engine::CallFunc::create([this] { removeBullet(); })));
}

void FireBall::smoke(float) {
    engine::Node* parent = getParent();
    Smoke* puff = Smoke::create();
    if (!parent || !puff) return;
    puff->setPosition(getPosition());
    // The puff goes on the meteor's parent rather than on the meteor, so it stays behind in the
    // air instead of falling along.
    parent->addChild(puff);
    puff->fadeSmoke(animation("fireBall_smoke"), 0);
}

void FireBall::removeBullet() {
    spell_effects::vibrate(kVibration);
    SoundManager::playFireballHit();
    // Monsters are measured in map coordinates, while smoke and remains share the meteor's parent
    // and so take its plain position.
    const engine::Vec2 centre = mapPosition();
    const float damage = static_cast<float>(maxForce + damageBonus());
    for (const auto& monster :
         spell_effects::monstersNear(getTargets(), centre, blastRadius(), spell_effects::Reach::Inclusive, true)) {
        // A monster a meteor of the same volley has killed has left the live list.
        if (!monster->isAlive()) continue;
        SoundManager::playBomb();
        monster->takeHit(spell_effects::blastHit(damage, true));
    }
    const bool scorch = meteorUpgrade(kScorchedEarth);
    sprite->runAction(
        engine::Sequence::create(animation("fireBall_explosion"), engine::CallFunc::create([this, scorch] {
                                     // Has to come before the removal, because addRemains reads
                                     // the parent and position of a meteor still in place.
                                     if (scorch) addRemains();
                                     removeFromParentAndCleanup(true);
                                 })));
}

void FireBall::addRemains() {
    engine::Node* parent = getParent();
    Remains* remains = Remains::create();
    if (!parent || !remains) return;
    SoundManager::playFireballUnleash();
    remains->setPosition(getPosition());
    remains->setTargets(getTargets());
    parent->addChild(remains);
    // kScorchedEarth decides whether there are remains at all, kConflagration how strongly they
    // burn.
    remains->setDPS(meteorUpgrade(kConflagration) ? Remains::kStrongDPS : Remains::kDPS);
    remains->shoot();
}
