#pragma once
// One entry of a wave: which monster kind enters and on which road and path. A plain value held by the
// wave table, copied freely; it owns nothing.

struct GroupMonster {
    int type = 0; // monster type code of the spawn table; unknown codes are kept and spawn nothing
    int road = 0; // road number in the route table
    int path = 0; // path number within that road

    static constexpr GroupMonster initGroupEnemy(int type, int road, int path) { return {type, road, path}; }

    constexpr int getType() const { return type; }
    void setType(int value) { type = value; }
    constexpr int getRoad() const { return road; }
    void setRoad(int value) { road = value; }
    constexpr int getPath() const { return path; }
    void setPath(int value) { path = value; }

    constexpr bool operator==(const GroupMonster& o) const {
        return type == o.type && road == o.road && path == o.path;
    }
    constexpr bool operator!=(const GroupMonster& o) const { return !(*this == o); }
};
