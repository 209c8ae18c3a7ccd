#pragma once
// The path a monster walks: map points from its spawn point to the exit.
#include <vector>

#include "engine/base/Geometry.h"

using MonsterPath = std::vector<engine::Vec2>;

// A path can be walked when it has two points or more and its first leg has a length; anything less would
// end the walk before the monster has joined the battle.
inline bool isWalkablePath(const MonsterPath& path) {
    return path.size() >= 2 && path[0] != path[1];
}

// The map's whole route table: roads, each a list of paths.
using MonsterRoutes = std::vector<std::vector<MonsterPath>>;
