#pragma once
// A monster for tests that must not walk: the first roster row's monster, placed, sized and given its
// numbers by the test, and never sent along a path.
#include "engine/base/Geometry.h"
#include "monsters/BaseMonster.h"

namespace monster_testing {

class StandingMonster : public BaseMonster {
public:
    static StandingMonster* make(engine::Vec2 at, float hp, float armour, engine::Size box = engine::Size(30, 30));
};

} // namespace monster_testing
