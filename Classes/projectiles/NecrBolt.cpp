/*
 * Raises the bolt's damage with star upgrades and reports its kills through two callbacks the
 * owner may leave unset.
 */
#include "projectiles/NecrBolt.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "frame/StarUpgrades.h"
#include "monsters/BaseMonster.h"

NecrBolt* NecrBolt::create() {
    return engine::autoreleased(new (std::nothrow) NecrBolt(), &NecrBolt::init);
}

bool NecrBolt::init() {
    return initWithFrame("necromancer_bolt_0001.png");
}

int NecrBolt::raisedDamage() const {
    if (!star_upgrades::bought(mage_upgrades::kBrilliance, mage_upgrades::kColumn)) return MageBolt::raisedDamage();
    const int towers = mageTowerCount ? mageTowerCount() : 0;
    // A lone tower adds nothing beyond the flat bonus; 2 add 14, 3 add 21.
    return maxForce + kEldritchBonus + (towers >= 2 ? kBrilliancePerTower * towers : 0);
}

void NecrBolt::onKill(BaseMonster* monster) {
    engine::Node* spot = getParent();
    // Needs the bolt still attached, since the parent is handed on as the spot.
    if (!raiseOnKill || !spot || !monster->body) return;
    raiseOnKill(spot, monster->body->getPosition());
}
