/*
 * Makes bombs of four kinds and bursts them over an area. The kind picks picture and damage at
 * creation, shoot starts the flight, and removeBullet shakes, hits each monster in the radius
 * through blast, then plays the explosion before the bomb leaves the map. Star upgrades add damage
 * at creation and chances of a stun or of ignoring armour at the burst.
 */
#include "projectiles/Bomb.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"
#include "frame/StarUpgrades.h"
#include "monsters/BaseMonster.h"
#include "monsters/Hit.h"
#include "projectiles/Impact.h"

namespace {

struct BombLook {
    const char* frame;
    int damage;
};

// One row per kind, 1 to 4.
constexpr BombLook kLooks[] = {
    {"bombs_0001.png", 20},
    {"bombs_0002.png", 30},
    {"bombs_0003.png", 40},
    {"bombs_0006.png", 30},
};

// The range check guards the table index: with kinds running from 1, kind 4 reads index 3, the
// last row, and kind 5 gives null.
const BombLook* lookOf(BombType kind) {
    if (kind < Bomb::kFirstKind || kind > Bomb::kLastKind) return nullptr;
    return &kLooks[kind - Bomb::kFirstKind];
}

} // namespace

int Bomb::baseDamage(BombType kind) {
    const BombLook* look = lookOf(kind);
    return look ? look->damage : 0;
}

Bomb* Bomb::createBombWithType(BombType kind) {
    return engine::autoreleased(new (std::nothrow) Bomb(), &Bomb::initWithType, kind);
}

bool Bomb::initWithType(BombType bombKind) {
    const BombLook* look = lookOf(bombKind);
    // An unknown kind fails here, before the base is set up, so no bomb is made from it.
    if (!look || !Bullet::init()) return false;
    kind = bombKind;
    const bool ordnance = star_upgrades::bought(artillery_upgrades::kImprovedOrdnance, artillery_upgrades::kColumn);
    // The bonus is fixed when the bomb is made; an upgrade bought later does not change this bomb.
    // Kind 2 starts from 30.
    maxForce = look->damage + (ordnance ? kOrdnanceBonus : 0);
    setPicture(look->frame);
    return true;
}

void Bomb::shoot() {
    fly();
}

void Bomb::blast(BaseMonster* monster) {
    SoundManager::playBomb();
    // The roll is made only once the upgrade is bought, and anew for each monster, so one burst
    // may ignore the armour of some and not of others.
    const bool ignoreArmour =
        star_upgrades::bought(artillery_upgrades::kAlchemicalPowder, artillery_upgrades::kColumn) &&
        impact::rollOne(kPowderRollMax);
    // The stun comes before the damage, so a monster the blast kills may be stunned first.
    if (monster->getCurrHp() > 0 &&
        star_upgrades::bought(artillery_upgrades::kShockAndAwe, artillery_upgrades::kColumn) &&
        impact::rollOne(kStunRollMax))
        monster->stunned(kStunSeconds);
    // The kind keeps its default, Physical, which is why the armour factor matters here.
    Hit hit;
    hit.damage = static_cast<float>(maxForce);
    hit.armourFactor = ignoreArmour ? 0.0f : 1.0f;
    hit.blast = true;
    hit.hurt = false;
    monster->takeHit(hit);
}

void Bomb::removeBullet() {
    impact::vibrate();
    // Distance within the radius does not lessen the damage: a monster at the edge takes as much
    // as one at the centre.
    for (const auto& monster : impact::monstersWithin(getTargets(), mapPosition(), kBlastRadius))
        blast(monster.get());
    // Without a picture there is nothing to play the explosion on, so the bomb leaves at once.
    if (!sprite) {
        removeFromParentAndCleanup(true);
        return;
    }
    // Removal is the last step of the sequence; done earlier, it would cut the explosion short.
    sprite->runAction(engine::Sequence::create(impact::playOnce("bomb"),
                                               engine::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
}
