#include "projectiles/SpellEffects.h"

#include "engine/base/RefVector.h"
#include "engine/platform/Device.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/SettingsKeys.h"
#include "monsters/BaseMonster.h"

namespace spell_effects {

std::vector<engine::RefPtr<BaseMonster>> monstersNear(engine::Vec2 centre, float radius, Reach reach,
                                                      bool towerTargetsOnly) {
    std::vector<engine::RefPtr<BaseMonster>> found;
    const engine::RefVector<BaseMonster> monsters = GameManager::getInstance()->monsters;
    for (BaseMonster* monster : monsters) {
        if (!monster || !monster->body) continue;
        if (towerTargetsOnly && !monster->getAttackByTower()) continue;
        const float d = monster->body->getPosition().distance(centre);
        if (reach == Reach::Inclusive ? d <= radius : d < radius) found.emplace_back(monster);
    }
    return found;
}

void blast(BaseMonster* monster, float damage, bool armoured) {
    const float hp =
        armoured ? monster->hpAfterPhysicalHit(damage, monster->getArmor()) : monster->getCurrHp() - damage;
    if (monster->applyHp(hp)) monster->explosion();
}

void vibrate(float seconds) {
    if (engine::UserDefault::getInstance()->getIntegerForKey(SettingsKeys::kVibEffect, 1) == 1)
        engine::Device::vibrate(seconds);
}

} // namespace spell_effects
