#include "projectiles/MageBolt.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "frame/StarUpgrades.h"
#include "monsters/BaseMonster.h"
#include "monsters/Hit.h"
#include "projectiles/Impact.h"

MageBolt* MageBolt::create() {
    return engine::autoreleased(new (std::nothrow) MageBolt(), &MageBolt::init);
}

bool MageBolt::init() {
    return initWithFrame("magebolt_0001.png");
}

bool MageBolt::initWithFrame(const char* frame) {
    if (!Bullet::init()) return false;
    // The picture points right at rotation 0, as the towers aim it.
    setPicture(frame);
    return true;
}

void MageBolt::shoot() {
    fly();
}

int MageBolt::raisedDamage() const {
    const bool eldritch = star_upgrades::bought(mage_upgrades::kEldritchPower, mage_upgrades::kColumn);
    return eldritch ? maxForce + kEldritchBonus : maxForce;
}

void MageBolt::removeBullet() {
    if (BaseMonster* monster = monsterHit()) {
        Hit hit;
        hit.damage = static_cast<float>(raisedDamage());
        hit.kind = HitKind::Magic;
        // "SPELL PENETRATION" lets one hit in three ignore the resistance.
        const bool penetrates = star_upgrades::bought(mage_upgrades::kSpellPenetration, mage_upgrades::kColumn) &&
                                impact::rollOne(kPenetrationRollMax);
        hit.armourFactor = penetrates ? 0.0f : 1.0f;
        hit.hurt = hurtsOnHit();
        if (monster->takeHit(hit)) onKill(monster);
    }
    // Hit or miss, a bolt leaves nothing behind.
    removeFromParentAndCleanup(true);
}
