#pragma once
// What the explosives and ground effects share: the targetable monsters around a point, the device's shake
// on impact, the logged chance rolls of the star upgrades and one play of a named animation.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class BaseMonster;
class MonsterList;

namespace engine {
class FiniteTimeAction;
}

namespace impact {

// The monsters of `live` that towers may target whose body lies at most `radius` from `centre` (map
// coordinates), from a copy of the list taken now, in list order; none without a list. Held, so a kill during
// the walk leaves them valid.
std::vector<engine::RefPtr<BaseMonster>> monstersWithin(const MonsterList* live, engine::Vec2 centre, float radius);
// True when `at` lies at most `radius` from `centre`, measured in double precision.
bool within(engine::Vec2 centre, engine::Vec2 at, float radius);
// Shakes the device for 0.2 s when vibration is on in the settings.
void vibrate();
// A uniform whole number from 0 to `max`, written to the log as "ran %d"; true when it is 1.
bool rollOne(int max);
// One play of the named animation; a timed no-op when it is not registered.
engine::FiniteTimeAction* playOnce(const std::string& name);

} // namespace impact
