#include "projectiles/MageBolt.h"

#include <new>

#include "monsters/BaseMonster.h"
#include "projectiles/Impact.h"
#include "towers/StarUpgrades.h"

namespace {
constexpr float kPercent = 0.01f;
}

MageBolt* MageBolt::create() {
    auto* bolt = new (std::nothrow) MageBolt();
    if (bolt && bolt->init()) {
        bolt->autorelease();
        return bolt;
    }
    delete bolt;
    return nullptr;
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
    return star_upgrades::bought(2, star_upgrades::kMages) ? maxForce + kEldritchBonus : maxForce;
}

void MageBolt::onKill(BaseMonster* monster) {
    monster->death();
}

void MageBolt::removeBullet() {
    if (BaseMonster* monster = monsterHit()) {
        float resistance = static_cast<float>(monster->getMagicRes()) * kPercent;
        if (star_upgrades::bought(1, star_upgrades::kMages) && impact::rollOne(kPenetrationRollMax)) resistance = 0;
        const float damage = static_cast<float>(raisedDamage());
        const bool down = monster->applyHp(monster->hpAfterMagicHit(damage, resistance));
        if (hurtsOnHit()) monster->getHurt();
        if (down) onKill(monster);
    }
    // Hit or miss, a bolt leaves nothing behind.
    removeFromParentAndCleanup(true);
}
