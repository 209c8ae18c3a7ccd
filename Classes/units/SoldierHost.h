#pragma once
// What a soldier asks of the node it stands on (its tower, its build spot, or the battle map for one dropped
// on the road): where that node's points lie on the battle map, and the battle's live monsters.
#include "engine/base/Geometry.h"

class MonsterList;

class SoldierHost {
public:
    virtual ~SoldierHost() = default;
    // A point of the soldier's parent space on the map, and back.
    virtual engine::Vec2 soldierPointToMap(engine::Vec2 local) const = 0;
    virtual engine::Vec2 mapPointToSoldier(engine::Vec2 mapPoint) const = 0;
    // The monsters the soldier may take; null outside a battle.
    virtual MonsterList* liveMonsters() const = 0;
};
