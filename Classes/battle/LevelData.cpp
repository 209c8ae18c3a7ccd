/*
 * Turns a level's two plist files into checked tables for a battle. load empties the object, reads
 * the wave file, then the routes, and only then compares the two, because an entry's road and path
 * numbers mean nothing until both tables exist. The two readers build local tables and assign the
 * members as their last step, so a refused file leaves the members untouched. A fault in the frame
 * of a file refuses it; a fault in one road, path, wave, group or entry is logged and costs only
 * that item. Unusable roads, paths, waves and groups stay as empty slots, so positions never
 * shift.
 */
#include "battle/LevelData.h"

#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "monsters/MonsterFactory.h"

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

constexpr int kLastMap = 16;

void logFault(const std::string& file, const std::string& fault) {
    engine::Log::error("level data %s: %s", file.c_str(), fault.c_str());
}

// Strings count as scalars, so a number written as text in the plist is accepted; arrays and
// dictionaries are refused.
bool isScalar(const Value& v) {
    switch (v.getType()) {
    case Value::Type::Bool:
    case Value::Type::Integer:
    case Value::Type::Float:
    case Value::Type::Double:
    case Value::Type::String:
        return true;
    default:
        return false;
    }
}

// The scalar under `key`, or null when it is missing or is not a scalar.
const Value* scalarAt(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return (it != map.end() && isScalar(it->second)) ? &it->second : nullptr;
}

// The array under `key`, or null when it is missing or of another type. The pointer reaches into
// the map, so the Value that owns the map must outlive its use.
const ValueVector* vectorAt(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return (it != map.end() && it->second.getType() == Value::Type::Vector) ? &it->second.asValueVector() : nullptr;
}

// Logs every failure itself, with the reader's own detail in brackets when there is one, so the
// callers only have to pass the false on.
bool readDictionary(const std::string& file, Value& root) {
    std::string error;
    auto result = FileUtils::getInstance()->readPlistAs(file, Value::Type::Map, root, &error);
    if (result == FileUtils::ReadResult::Ok) return true;
    std::string fault = FileUtils::describe(result);
    if (!error.empty()) fault += " (" + error + ")";
    logFault(file, fault);
    return false;
}

// Reads one path's points and checks each of them. Returns "" for a path a monster can walk to its end,
// else the fault: a point that is not a dictionary of finite scalar "x" and "y" within the map and its
// margin, fewer than two points, or two equal consecutive points (the walk would end there).
std::string readPath(const Value& value, int level, MonsterPath& out) {
    if (value.getType() != Value::Type::Vector) return "is not an array of points";
    const ValueVector& points = value.asValueVector();
    for (size_t i = 0; i < points.size(); ++i) {
        const Value& pointValue = points[i];
        // The type is tested before asValueMap is called; a point of another kind leaves both
        // pointers null and ends in the fault just below.
        const Value* x = pointValue.getType() == Value::Type::Map ? scalarAt(pointValue.asValueMap(), "x") : nullptr;
        const Value* y = pointValue.getType() == Value::Type::Map ? scalarAt(pointValue.asValueMap(), "y") : nullptr;
        if (!x || !y) return engine::formatString("point %zu is not a dictionary with \"x\" and \"y\"", i);
        const double fx = x->asDouble(), fy = y->asDouble();
        // Bounded before any scaling, so the conversion to map points stays in range.
        if (!std::isfinite(fx) || !std::isfinite(fy) || std::fabs(fx) > LevelData::kMaxFileCoordinate ||
            std::fabs(fy) > LevelData::kMaxFileCoordinate)
            return engine::formatString("point %zu is not a usable number", i);
        // The margin is measured in map points, so the point is scaled first and tested
        // afterwards. On levels up to 12 a file point (100, 200) becomes (115, 290) and passes.
        const engine::Vec2 p = LevelData::toMapPoint(level, static_cast<float>(fx), static_cast<float>(fy));
        if (!LevelData::isOnMap(p))
            return engine::formatString("point %zu (%g, %g) lies off the map", i, static_cast<double>(p.x),
                                        static_cast<double>(p.y));
        // Compared after scaling and rounding to float, because two points that differ slightly in
        // the file can become equal here. No point is ever skipped, so the previous one is number
        // i - 1.
        if (!out.empty() && out.back() == p)
            return engine::formatString("points %zu and %zu are equal; the walk would end there", i - 1, i);
        out.push_back(p);
    }
    // An empty array passes through the loop without a fault and is refused here.
    if (out.size() < 2) return "needs two points or more";
    return "";
}

} // namespace

// Level 16 gives 15, so load(16, 2) reads level15_paths.plist and level15_2_monsters.plist; other
// numbers come back unchanged.
int LevelData::fileLevel(int level) {
    return level == kLastMap ? kLastMap - 1 : level;
}

std::string LevelData::routeFileName(int level) {
    return engine::formatString("level%d_paths.plist", level);
}

std::string LevelData::waveFileName(int level, int difficulty) {
    return engine::formatString("level%d_%d_monsters.plist", level, difficulty);
}

engine::Vec2 LevelData::toMapPoint(int level, float x, float y) {
    // Levels from 13 on were drawn at map size and pass through unchanged.
    if (level > kLastScaledLevel) return {x, y};
    // Widened to double before scaling and rounded once at the end, so every map agrees to the bit.
    return {static_cast<float>(static_cast<double>(x) * 1.15), static_cast<float>(static_cast<double>(y) * 1.2 + 50.0)};
}

bool LevelData::isWalkable(const MonsterPath& path) {
    return isWalkablePath(path);
}

const MonsterPath* LevelData::findPath(int road, int path) const {
    return pathIn(paths, road, path);
}

// Accepts any pair of numbers, since they come straight from the wave file. A slot that loadRoutes
// left empty is still found and returned as an empty path, so a caller that wants to walk it must
// ask isWalkable too. The pointer is good only while the table stays unchanged.
const MonsterPath* LevelData::pathIn(const RouteTable& paths, int road, int path) {
    if (road < 0 || static_cast<size_t>(road) >= paths.size()) return nullptr;
    const Road& r = paths[static_cast<size_t>(road)];
    if (path < 0 || static_cast<size_t>(path) >= r.size()) return nullptr;
    return &r[static_cast<size_t>(path)];
}

void LevelData::clear() {
    startGold = startLife = waveCount = 0;
    waves.clear();
    paths.clear();
}

bool LevelData::load(int level, int difficulty) {
    clear();
    // A refused wave file ends the load before the route file is opened. If the routes fail, the
    // waves are already stored, hence the second clear.
    if (!loadWaves(level, difficulty) || !loadRoutes(level)) {
        clear();
        return false;
    }
    const std::string waveFile = waveFileName(fileLevel(level), difficulty);
    // Must run before the count below; otherwise an entry without a usable path would count as one
    // that can bring a monster.
    dropUnwalkableEntries(waveFile);
    if (countSpawnableEntries() == 0) {
        logFault(waveFile, "no entry of the waves played can bring a monster");
        clear();
        return false;
    }
    return true;
}

int LevelData::countSpawnableEntries() const {
    int count = 0;
    // Bounded by waveCount as well as by the table: with 12 waves in the file and "wave" set to
    // 10, the entries of the last two do not count.
    for (size_t w = 0; w < waves.size() && w < static_cast<size_t>(waveCount); ++w)
        for (const WaveGroup& group : waves[w])
            for (const GroupMonster& entry : group)
                if (MonsterFactory::isSpawnable(entry.getType())) ++count;
    return count;
}

// With the margin of 200 this accepts x from -200 to 1400 and y from -200 to 1200, edges included.
// A NaN fails the comparisons and is off the map.
bool LevelData::isOnMap(engine::Vec2 p) {
    return p.x >= -kMapMargin && p.x <= kMapWidth + kMapMargin && p.y >= -kMapMargin && p.y <= kMapHeight + kMapMargin;
}

bool LevelData::loadRoutes(int level) {
    // The file's level is also the one handed to readPath, so the points are scaled by the rule of
    // the level whose file they stand in.
    const int fl = fileLevel(level);
    const std::string file = routeFileName(fl);
    Value root;
    if (!readDictionary(file, root)) return false;
    const ValueVector* roads = vectorAt(root.asValueMap(), "paths");
    if (!roads || roads->empty()) {
        logFault(file, "no \"paths\" array of roads");
        return false;
    }

    // Filled locally and moved into the member only once a walkable path has been found.
    RouteTable table;
    bool anyWalkable = false;
    for (size_t r = 0; r < roads->size(); ++r) {
        Road road;
        const Value& roadValue = (*roads)[r];
        if (roadValue.getType() != Value::Type::Vector) {
            logFault(file, engine::formatString("road %zu is not an array of paths; skipped", r));
        } else {
            const ValueVector& pathValues = roadValue.asValueVector();
            for (size_t p = 0; p < pathValues.size(); ++p) {
                MonsterPath path;
                const std::string fault = readPath(pathValues[p], fl, path);
                if (!fault.empty()) {
                    logFault(file, engine::formatString("road %zu path %zu %s; skipped", r, p, fault.c_str()));
                    // readPath may have stored points before it met the fault. They are dropped so
                    // that the slot is truly empty and cannot be taken for a shorter path.
                    path.clear();
                } else {
                    anyWalkable = true;
                }
                road.push_back(std::move(path));
            }
        }
        // Pushed even when the road was unusable: if road 0 is broken, entries that name road 1
        // still find their own road.
        table.push_back(std::move(road));
    }
    // One good path anywhere is enough to keep the file; entries that name the bad ones are
    // dropped later by dropUnwalkableEntries.
    if (!anyWalkable) {
        logFault(file, "no path can be walked");
        return false;
    }
    paths = std::move(table);
    return true;
}

bool LevelData::loadWaves(int level, int difficulty) {
    const std::string file = waveFileName(fileLevel(level), difficulty);
    Value root;
    if (!readDictionary(file, root)) return false;
    const ValueMap& map = root.asValueMap();

    const ValueVector* data = vectorAt(map, "data");
    // The numbers stand in a dictionary that is the first element of the "data" array; further
    // elements are ignored.
    if (!data || data->empty() || data->front().getType() != Value::Type::Map) {
        logFault(file, "no \"data\" dictionary");
        return false;
    }
    const ValueMap& numbers = data->front().asValueMap();
    const Value* gold = scalarAt(numbers, "gold");
    const Value* life = scalarAt(numbers, "life");
    const Value* wave = scalarAt(numbers, "wave");
    if (!gold || !life || !wave) {
        logFault(file, "\"data\" needs \"gold\", \"life\" and \"wave\"");
        return false;
    }
    const int goldValue = gold->asInt(), lifeValue = life->asInt();
    int count = wave->asInt();
    // Starting with no gold is allowed, but a battle needs at least one life and one wave. A
    // number out of range refuses the whole file instead of being clamped.
    if (goldValue < 0 || goldValue > kMaxStartGold || lifeValue < 1 || lifeValue > kMaxLives || count < 1 ||
        count > kMaxWaves) {
        logFault(file, engine::formatString("bad numbers: gold %d, life %d, wave %d", goldValue, lifeValue, count));
        return false;
    }
    const ValueVector* waveValues = vectorAt(map, "monsters");
    if (!waveValues || waveValues->empty()) {
        logFault(file, "no \"monsters\" array of waves");
        return false;
    }
    // Too few waves shorten the battle: "wave" 15 with 12 waves given plays 12. Surplus waves are
    // read and kept in the table, but waveCount does not include them.
    if (waveValues->size() < static_cast<size_t>(count)) {
        logFault(file, engine::formatString("\"wave\" is %d but only %zu waves are given; playing %zu", count,
                                            waveValues->size(), waveValues->size()));
        // The cast cannot overflow, since the size is below count and count is at most kMaxWaves.
        count = static_cast<int>(waveValues->size());
    }

    WaveTable table;
    for (size_t w = 0; w < waveValues->size(); ++w) {
        Wave groups;
        if ((*waveValues)[w].getType() != Value::Type::Vector) {
            logFault(file, engine::formatString("wave %zu is not an array of groups; left empty", w));
        } else {
            const ValueVector& groupValues = (*waveValues)[w].asValueVector();
            for (size_t g = 0; g < groupValues.size(); ++g) {
                WaveGroup group;
                if (groupValues[g].getType() != Value::Type::Vector) {
                    logFault(file, engine::formatString("wave %zu group %zu is not an array; left empty", w, g));
                } else {
                    const ValueVector& entries = groupValues[g].asValueVector();
                    for (size_t e = 0; e < entries.size(); ++e) {
                        // These stay null when the entry is not a dictionary, so the single test
                        // below covers both a wrong type and a missing key.
                        const Value* type = nullptr;
                        const Value* road = nullptr;
                        const Value* path = nullptr;
                        if (entries[e].getType() == Value::Type::Map) {
                            const ValueMap& entry = entries[e].asValueMap();
                            type = scalarAt(entry, "type");
                            road = scalarAt(entry, "road");
                            path = scalarAt(entry, "path");
                        }
                        if (!type || !road || !path) {
                            logFault(file, engine::formatString(
                                               "wave %zu group %zu entry %zu needs \"type\", \"road\" and \"path\"; "
                                               "skipped",
                                               w, g, e));
                            continue;
                        }
                        // The three numbers are taken over unchecked. Road and path are tested by
                        // dropUnwalkableEntries once the routes are there, and the type by
                        // countSpawnableEntries, which leaves an unknown type in its group.
                        group.push_back(GroupMonster::initGroupEnemy(type->asInt(), road->asInt(), path->asInt()));
                    }
                }
                // A group without usable entries is kept as an empty one, so the groups after it
                // keep their numbers.
                groups.push_back(std::move(group));
            }
        }
        table.push_back(std::move(groups));
    }

    // From here on nothing can fail, so the numbers and the table change together.
    startGold = goldValue;
    startLife = lifeValue;
    waveCount = count;
    waves = std::move(table);
    return true;
}

// Needs both tables loaded: without routes, findPath returns null for each entry and all of them
// would be dropped.
void LevelData::dropUnwalkableEntries(const std::string& waveFile) {
    for (size_t w = 0; w < waves.size(); ++w) {
        for (size_t g = 0; g < waves[w].size(); ++g) {
            WaveGroup& group = waves[w][g];
            // The survivors are copied in their old order and replace the group only after its
            // loop, so the references and indexes used in the loop stay valid. A group that loses
            // all its entries remains as an empty one.
            WaveGroup kept;
            for (size_t e = 0; e < group.size(); ++e) {
                const GroupMonster& entry = group[e];
                const MonsterPath* path = findPath(entry.getRoad(), entry.getPath());
                if (path && isWalkable(*path)) {
                    kept.push_back(entry);
                    continue;
                }
                logFault(waveFile, engine::formatString("wave %zu group %zu entry %zu names road %d path %d, "
                                                        "which %s; skipped",
                                                        w, g, e, entry.getRoad(), entry.getPath(),
                                                        path ? "cannot be walked" : "does not exist"));
            }
            group = std::move(kept);
        }
    }
}
