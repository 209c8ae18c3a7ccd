/*
 * Holds stateless helpers for projectiles that explode or strike an area. The monster search works
 * on a copy of the live list and returns counted references, so callers can deal damage while they
 * walk the result.
 */
#include "projectiles/Impact.h"

#include <cmath>

#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RefVector.h"
#include "engine/platform/Device.h"
#include "engine/store/UserDefault.h"
#include "frame/SettingsKeys.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterList.h"

namespace impact {

namespace {
constexpr float kShakeSeconds = 0.2f;
}

// The edge counts as inside: a point offset by (30, 40) is exactly 50 away and passes for a radius
// of 50.
bool within(engine::Vec2 centre, engine::Vec2 at, float radius) {
    const double dx = double(at.x) - double(centre.x);
    const double dy = double(at.y) - double(centre.y);
    return std::sqrt(dx * dx + dy * dy) <= double(radius);
}

std::vector<engine::RefPtr<BaseMonster>> monstersWithin(const MonsterList* live, engine::Vec2 centre, float radius) {
    const engine::RefVector<BaseMonster> monsters = MonsterList::snapshotOf(live);
    std::vector<engine::RefPtr<BaseMonster>> found;
    for (BaseMonster* monster : monsters) {
        if (!monster->body || !monster->getAttackByTower()) continue;
        if (within(centre, monster->body->getPosition(), radius)) found.emplace_back(monster);
    }
    return found;
}

void vibrate() {
    // The second argument is the default, so vibration is on until the setting has been stored.
    if (engine::UserDefault::getInstance()->getIntegerForKey(SettingsKeys::kVibEffect, 1) == 1)
        engine::Device::vibrate(kShakeSeconds);
}

// Both ends are included, so a `max` of 2 succeeds one time in three and a `max` of 5 one time in
// six; 0 cannot succeed.
bool rollOne(int max) {
    const int roll = engine::randomInt(0, max);
    engine::Log::debug("ran %d", roll);
    return roll == 1;
}

engine::FiniteTimeAction* playOnce(const std::string& name) {
    if (engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation(name))
        return engine::Animate::create(animation);
    // A zero-length action instead of null lets callers put the result straight into a sequence,
    // whose next step then follows at once.
    return engine::DelayTime::create(0);
}

} // namespace impact
