#pragma once
// What the spell and item objects share: the monsters around a point (from a copy of the live list, so a
// kill during the walk is harmless), a blow of fixed damage, and the vibration the player can switch off.
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "monsters/Hit.h"

class BaseMonster;
class MonsterList;

namespace spell_effects {

enum class Reach {
    Inclusive, // distance at most the radius
    Exclusive, // distance strictly below the radius
};

// The monsters of `live` whose map position lies within `radius` of `centre`, in list order; with
// `towerTargetsOnly`, only those towers may target. None without a list.
std::vector<engine::RefPtr<BaseMonster>> monstersNear(const MonsterList* live, engine::Vec2 centre, float radius,
                                                      Reach reach, bool towerTargetsOnly);
// A blow of `damage`, lowered by the monster's whole armour when `armoured`; a monster brought to 0 by
// it dies by blast.
Hit blastHit(float damage, bool armoured);
// Vibrates when the "vibeffect" setting is on.
void vibrate(float seconds);

} // namespace spell_effects
