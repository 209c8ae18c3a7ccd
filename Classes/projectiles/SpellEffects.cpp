/*
 * Gathers monsters by distance, builds blast hits and gates vibration for the spells, without
 * keeping any state.
 */
#include "projectiles/SpellEffects.h"

#include "engine/base/RefVector.h"
#include "engine/platform/Device.h"
#include "engine/store/UserDefault.h"
#include "frame/SettingsKeys.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterList.h"

namespace spell_effects {

// The returned references keep the monsters alive while the caller strikes them. A monster exactly
// 100 away with a radius of 100 is found with Inclusive and left out with Exclusive.
std::vector<engine::RefPtr<BaseMonster>> monstersNear(const MonsterList* live, engine::Vec2 centre, float radius,
                                                      Reach reach, bool towerTargetsOnly) {
    std::vector<engine::RefPtr<BaseMonster>> found;
    const engine::RefVector<BaseMonster> monsters = MonsterList::snapshotOf(live);
    for (BaseMonster* monster : monsters) {
        if (!monster || !monster->body) continue;
        if (towerTargetsOnly && !monster->getAttackByTower()) continue;
        const float d = monster->body->getPosition().distance(centre);
        if (reach == Reach::Inclusive ? d <= radius : d < radius) found.emplace_back(monster);
    }
    return found;
}

Hit blastHit(float damage, bool armoured) {
    Hit hit;
    hit.damage = damage;
    // Armour is switched off by the kind; the factor stays 1 either way.
    hit.kind = armoured ? HitKind::Physical : HitKind::Pure;
    hit.armourFactor = 1;
    hit.blast = true;
    return hit;
}

void vibrate(float seconds) {
    // The default of 1 means a player who never touched the setting gets vibration.
    if (engine::UserDefault::getInstance()->getIntegerForKey(SettingsKeys::kVibEffect, 1) == 1)
        engine::Device::vibrate(seconds);
}

} // namespace spell_effects
