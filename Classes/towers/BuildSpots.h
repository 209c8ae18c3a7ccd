#pragma once
// The build spots of the level maps, one table per level in the order the level makes them, and the
// routine that puts them on a map. Levels whose table is not written yet get no spots.
#include <cstddef>

namespace engine {
class Node;
}

struct BuildSpot {
    int tag;
    float x;
    float y;
    int z;
};

namespace build_spots {

// The spot look of a level: 1 desert (levels 0 to 5, 15, 16), 2 jungle (6 to 10), 3 underground (11 to 14).
int styleOfLevel(int level);
// The table of a level; null (count 0) when there is none.
const BuildSpot* spotsOfLevel(int level, size_t& count);
// Makes the level's spots and adds them to `map`; returns how many were placed.
int addToMap(engine::Node* map, int level);

} // namespace build_spots
