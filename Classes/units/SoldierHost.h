#pragma once
// What a soldier asks of the node it stands on (its tower): where that node's points lie on the battle map.
// A soldier whose parent is no host (one dropped on the road by a spell, a child of the map) takes its
// parent's points for map points.
#include "engine/base/Geometry.h"

class SoldierHost {
public:
    virtual ~SoldierHost() = default;
    // A point of the soldier's parent space on the map, and back.
    virtual engine::Vec2 soldierPointToMap(engine::Vec2 local) const = 0;
    virtual engine::Vec2 mapPointToSoldier(engine::Vec2 mapPoint) const = 0;
};
