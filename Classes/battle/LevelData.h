#pragma once
// A battle's balance data read from its level files: the route table (roads of paths of map points) and
// the wave file (start gold, lives, wave count and the waves of groups of entries), checked on load so
// that a broken file never reaches the battle.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "monsters/GroupMonster.h"
#include "monsters/MonsterPath.h"

using Road = std::vector<MonsterPath>;
using RouteTable = std::vector<Road>;
using WaveGroup = std::vector<GroupMonster>;
using Wave = std::vector<WaveGroup>;
using WaveTable = std::vector<Wave>;

class LevelData {
public:
    // Levels up to this one were authored on a smaller picture and are scaled onto the map.
    static constexpr int kLastScaledLevel = 12;
    // The map picture in map points, and how far beyond its edges a road may run (monsters walk in from
    // 25 and off to 60 units outside).
    static constexpr float kMapWidth = 1200, kMapHeight = 1000, kMapMargin = 200;
    // No file coordinate beyond this is read as a point, before any scaling.
    static constexpr double kMaxFileCoordinate = 1e5;
    // Ranges of a wave file's numbers; a file outside them is refused.
    static constexpr int kMaxStartGold = 100000;
    static constexpr int kMaxLives = 1000;
    static constexpr int kMaxWaves = 100;

    // The level whose files a map reads: the last map shares the files of the one before it.
    static int fileLevel(int level);
    static std::string routeFileName(int level);
    static std::string waveFileName(int level, int difficulty);
    // Converts a route file point into map coordinates for the given level.
    static engine::Vec2 toMapPoint(int level, float x, float y);
    // A path can be walked when it has two points or more and its first leg has a length.
    static bool isWalkable(const MonsterPath& path);
    // Whether a map point lies on the map or within its margin.
    static bool isOnMap(engine::Vec2 p);

    // Reads and checks both files of a level and play mode. Returns false (logged, with the file name and
    // the fault) when the level cannot be played, also when no entry of its waves can bring a monster;
    // this object is then left empty. Bad entries and paths of an otherwise good file are skipped, logged:
    // every point of a kept path is finite, on the map or its margin, and differs from the one before.
    bool load(int level, int difficulty);

    // The two readers on their own. loadRoutes keeps the position of an unusable road or path as an empty
    // one so that the numbers of the others do not shift.
    bool loadRoutes(int level);
    bool loadWaves(int level, int difficulty);
    // Drops entries that name a road or path that does not exist or cannot be walked.
    void dropUnwalkableEntries(const std::string& waveFile);

    void clear();
    // Entries of the waves played whose type code makes a monster.
    int countSpawnableEntries() const;

    // The entry at `road`/`path`, or null when there is none.
    const MonsterPath* findPath(int road, int path) const;
    static const MonsterPath* pathIn(const RouteTable& paths, int road, int path);

    int startGold = 0;
    int startLife = 0;
    // Never more than waves.size() once loaded.
    int waveCount = 0;
    WaveTable waves;
    RouteTable paths;
};
