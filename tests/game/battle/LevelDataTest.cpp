/*
 * Builds small level files in a scratch folder, loads them through LevelData and checks the
 * resulting tables. The tests start from a good pair of value trees, one for routes and one for
 * waves, spoil a part of it, and write both as plist text under the current asset root, so a load
 * goes through real files. A fault in a whole file must empty the tables and put the file's name
 * in the log, while a fault in a single entry or path drops just what depends on it. The last test
 * moves the asset root to the authored files and loads levels 0 to 16 in modes 0 to 2.
 */
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/LevelData.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/Plist.h"
#include "engine/base/Value.h"
#include "tests/game/support/GameTest.h"

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using engine::Vec2;
namespace fs = std::filesystem;

namespace {

// Coordinates are in the file's own units; up to level 12 the loader scales them, so expected
// values differ from what is passed here.
Value point(float x, float y) {
    return ValueMap{{"x", Value(x)}, {"y", Value(y)}};
}
// Road and path are zero-based indices into the route file: entry(2, 1, 0) is type 2 on road 1,
// path 0.
Value entry(int type, int road, int path) {
    return ValueMap{{"type", Value(type)}, {"road", Value(road)}, {"path", Value(path)}};
}
// The three numbers sit in a dictionary inside a one-element array, the shape the loader expects
// under "data".
Value numbers(int gold, int life, int wave) {
    return ValueVector{ValueMap{{"gold", Value(gold)}, {"life", Value(life)}, {"wave", Value(wave)}}};
}

// Two roads: road 0 has two walkable paths, road 1 has one.
Value goodRoutes() {
    // The nesting is road, path, point, so paths[0][1][0] is (10, 10). The tests rely on road 0
    // having paths 0 and 1 and road 1 having just path 0.
    ValueVector road0{ValueVector{point(200, 300), point(0, 0)}, ValueVector{point(10, 10), point(20, 10)}};
    ValueVector road1{ValueVector{point(5, 5), point(5, 50), point(60, 50)}};
    return ValueMap{{"paths", ValueVector{road0, road1}}};
}

// Two waves: one group of two entries, then two groups of one.
Value goodWaves() {
    // The nesting is wave, group, entry. Entry (2, 1, 0) is the one entry here that uses road 1,
    // so spoiling road 1 must remove it and leave the others.
    ValueVector wave0{ValueVector{entry(0, 0, 0), entry(2, 1, 0)}};
    // Entry (1, 0, 1) needs road 0's second path, and 57 is a type code the loader keeps without
    // knowing it.
    ValueVector wave1{ValueVector{entry(1, 0, 1)}, ValueVector{entry(57, 0, 0)}};
    return ValueMap{{"data", numbers(300, 20, 2)}, {"monsters", ValueVector{wave0, wave1}}};
}

// Every entry of every wave becomes `replacement`.
void setEveryEntry(Value& waves, const Value& replacement) {
    // The loops take references so that the assignment changes the tree itself; plain values would
    // alter copies and leave the good entries in place.
    for (Value& wave : waves.asValueMap()["monsters"].asValueVector())
        for (Value& group : wave.asValueVector())
            for (Value& e : group.asValueVector())
                e = replacement;
}

// Road 1 becomes one path of four points whose third is `third`; (5, 50) repeats the second.
void setRoadOne(Value& routes, const Value& third) {
    // The first two points stay valid and distinct, so a loader that looked no further than them
    // would accept the path. This makes the third point the sole cause of a rejection.
    routes.asValueMap()["paths"].asValueVector()[1] =
        ValueVector{ValueVector{point(5, 5), point(5, 50), third, point(60, 50)}};
}

// Gives each test its own folder as asset root. Files written with the put helpers are therefore
// the ones a load finds, until a test sets another root.
class LevelDataTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run at the same time in separate processes
        // from sharing a folder.
        dir_ = fs::path(OSTRAKAL_BINARY_DIR) / "test-tmp" /
               (std::string("LevelData_") + info->name() + "_" + std::to_string(::getpid()));
        // Process ids can be reused, so a folder left by an aborted run is emptied first;
        // MissingFilesRefuseTheLevel needs to start without files.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // FileUtils is shared by the whole process, so the old root is saved before it is replaced
        // and put back in TearDown; otherwise later tests would search a deleted folder.
        savedRoot_ = FileUtils::getInstance()->getAssetRoot();
        FileUtils::getInstance()->setAssetRoot(dir_.string());
    }
    void TearDown() override {
        FileUtils::getInstance()->setAssetRoot(savedRoot_);
        fs::remove_all(dir_);
        GameTest::TearDown();
    }

    void put(const std::string& name, const Value& root) { putText(name, engine::plist::serialize(root)); }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // load reads it. An existing file is truncated, which lets a second call replace the first.
    void putText(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    // The level goes into the names as given, without the fileLevel mapping, so files for level 16
    // have to be put under 15. Routes are named by level alone and shared by its modes; waves are
    // named by level and mode.
    void putLevel(int level, int mode, const Value& routes, const Value& waves) {
        put(LevelData::routeFileName(level), routes);
        put(LevelData::waveFileName(level, mode), waves);
    }

    fs::path dir_;
    std::string savedRoot_;
};

TEST_F(LevelDataTest, RoutePointsAreScaledUpToLevelTwelveOnly) {
    struct Case {
        int level;
        Vec2 first, second;
    };
    // Levels 12 and 13 sit on either side of the limit. Up to 12, x is multiplied by 1.15 and y by
    // 1.2 plus 50, so (200, 300) becomes (230, 410) and (0, 0) becomes (0, 50).
    const Case cases[] = {
        {3, {230, 410}, {0, 50}},
        {12, {230, 410}, {0, 50}},
        {13, {200, 300}, {0, 0}},
        {14, {200, 300}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        putLevel(c.level, 0, goodRoutes(), goodWaves());
        LevelData data;
        ASSERT_TRUE(data.load(c.level, 0));
        // Checked with ASSERT because the lines below index into the table, which would be
        // undefined on an empty one.
        ASSERT_EQ(data.paths.size(), 2u);
        EXPECT_EQ(data.paths[0][0][0], c.first);
        EXPECT_EQ(data.paths[0][0][1], c.second);
    }
}

TEST_F(LevelDataTest, ScalingRoundsOnceFromDoublePrecision) {
    // Multiplying in single precision would give 1224.99951171875 and 548.0948486328125.
    Vec2 p = LevelData::toMapPoint(0, 1065.217f, 415.079f);
    // Exact comparison is needed: the single-precision result lies one float step away, and
    // EXPECT_FLOAT_EQ, which tolerates four, would accept it.
    EXPECT_EQ(p.x, 1224.9996337890625f);
    EXPECT_EQ(p.y, 548.0947875976562f);
}

TEST_F(LevelDataTest, ReadsEveryNumberAndEntryInFileOrder) {
    // Gold and wave become text while life stays a number, so both forms are read within one
    // dictionary.
    Value waves = goodWaves();
    // Scalars may be written as text.
    waves.asValueMap()["data"] =
        ValueVector{ValueMap{{"gold", Value("450")}, {"life", Value(20)}, {"wave", Value("2")}}};
    putLevel(4, 1, goodRoutes(), waves);
    LevelData data;
    ASSERT_TRUE(data.load(4, 1));
    EXPECT_EQ(data.startGold, 450);
    EXPECT_EQ(data.startLife, 20);
    EXPECT_EQ(data.waveCount, 2);
    ASSERT_EQ(data.waves.size(), 2u);
    EXPECT_EQ(data.waves[0], (Wave{{GroupMonster{0, 0, 0}, GroupMonster{2, 1, 0}}}));
    // An unknown type code stays in the table: the spawner makes nothing for it.
    EXPECT_EQ(data.waves[1], (Wave{{GroupMonster{1, 0, 1}}, {GroupMonster{57, 0, 0}}}));
    ASSERT_EQ(data.paths[1].size(), 1u);
    // Level 4 is scaled: (5, 5) gives 5 * 1.15 = 5.75 and 5 * 1.2 + 50 = 56, and (60, 50) gives 69
    // and 110.
    EXPECT_EQ(data.paths[1][0], (MonsterPath{{5.75f, 56}, {5.75f, 110}, {69, 110}}));
}

TEST_F(LevelDataTest, LastMapReadsTheFilesOfTheLevelBeforeIt) {
    // The folder holds files for level 15 alone, so loading 16 can succeed just by mapping the
    // number to 15. The points stay unscaled, as 16 is above the limit.
    putLevel(15, 2, goodRoutes(), goodWaves());
    LevelData data;
    ASSERT_TRUE(data.load(16, 2));
    EXPECT_EQ(data.startGold, 300);
    EXPECT_EQ(data.paths[0][0][0], Vec2(200, 300));
    EXPECT_EQ(LevelData::routeFileName(LevelData::fileLevel(16)), "level15_paths.plist");
    EXPECT_EQ(LevelData::waveFileName(LevelData::fileLevel(16), 2), "level15_2_monsters.plist");
}

TEST_F(LevelDataTest, WaveCountIsLimitedToTheWavesGiven) {
    struct Case {
        int declared;
        int waveCount;
    };
    // The count is the smaller of the declared and the given waves: 3 declared with 5 given yields
    // 3, and 5 declared with 2 given yields 2.
    for (Case c : {Case{3, 3}, Case{5, 2}}) {
        SCOPED_TRACE(c.declared);
        Value waves = goodWaves();
        waves.asValueMap()["data"] = numbers(100, 10, c.declared);
        putLevel(2, 0, goodRoutes(), waves);
        if (c.declared == 3) {
            // Five waves given, three declared: the last two are kept but never counted.
            ValueVector& list = waves.asValueMap()["monsters"].asValueVector();
            list.push_back(ValueVector{});
            list.push_back(ValueVector{});
            list.push_back(ValueVector{});
            // Overwrites the wave file that putLevel wrote with two waves; without this the list
            // would still be shorter than the declared 3.
            put(LevelData::waveFileName(2, 0), waves);
        }
        LevelData data;
        ASSERT_TRUE(data.load(2, 0));
        EXPECT_EQ(data.waveCount, c.waveCount);
        // This invariant keeps a wave index below waveCount inside the table.
        EXPECT_LE(static_cast<size_t>(data.waveCount), data.waves.size());
    }
}

// Faults that leave nothing to play: the whole level is refused and the file named in the log.
TEST_F(LevelDataTest, BrokenFilesRefuseTheLevel) {
    struct Case {
        const char* what;
        const char* file; // the file the log must name
        // Left null when the case supplies raw text instead; calling an empty std::function would
        // throw, hence the test before the call.
        std::function<void(Value& routes, Value& waves)> spoil;
        const char* rawWaveText = nullptr;
    };
    const char* const routeFile = "level1_paths.plist";
    const char* const waveFile = "level1_0_monsters.plist";
    // Each row spoils one thing in otherwise good trees, so the refusal and the file named in the
    // log can be traced to that fault.
    const Case cases[] = {
        {"wave file not XML", waveFile, nullptr, "<plist><dict><key>data</key>"},
        {"wave root is an array", waveFile, nullptr, "<plist version=\"1.0\"><array/></plist>"},
        {"no data", waveFile, [](Value&, Value& w) { w.asValueMap().erase("data"); }},
        {"empty data", waveFile, [](Value&, Value& w) { w.asValueMap()["data"] = ValueVector{}; }},
        {"data holds a string", waveFile, [](Value&, Value& w) { w.asValueMap()["data"] = ValueVector{Value("x")}; }},
        {"no gold", waveFile,
         [](Value&, Value& w) { w.asValueMap()["data"].asValueVector()[0].asValueMap().erase("gold"); }},
        {"life is an array", waveFile,
         [](Value&, Value& w) { w.asValueMap()["data"].asValueVector()[0].asValueMap()["life"] = ValueVector{}; }},
        {"no lives", waveFile, [](Value&, Value& w) { w.asValueMap()["data"] = numbers(100, 0, 2); }},
        {"no waves declared", waveFile, [](Value&, Value& w) { w.asValueMap()["data"] = numbers(100, 10, 0); }},
        {"monsters is a dictionary", waveFile, [](Value&, Value& w) { w.asValueMap()["monsters"] = ValueMap{}; }},
        {"monsters empty", waveFile, [](Value&, Value& w) { w.asValueMap()["monsters"] = ValueVector{}; }},
        {"no paths", routeFile, [](Value& r, Value&) { r.asValueMap().erase("paths"); }},
        {"paths is text", routeFile, [](Value& r, Value&) { r.asValueMap()["paths"] = Value("0"); }},
        {"no walkable path", routeFile,
         [](Value& r, Value&) {
             // One path has a single point and the other has none. A path needs at least two
             // points, so the road exists but offers nothing to walk on.
             r.asValueMap()["paths"] = ValueVector{ValueVector{ValueVector{point(1, 1)}, ValueVector{}}};
         }},
        {"every path has a point that is not a number", routeFile,
         [](Value& r, Value&) {
             // NaN compares unequal even to itself, so a check for equal neighbouring points would
             // not catch it; the coordinate needs a check of its own.
             r.asValueMap()["paths"] = ValueVector{ValueVector{ValueVector{point(NAN, NAN), point(5, 5)}}};
         }},
        // The numbers are bounded, so no later addition to them can overflow.
        {"start gold at the integer limit", waveFile,
         [](Value&, Value& w) { w.asValueMap()["data"] = numbers(INT_MAX, 20, 2); }},
        {"start gold above its range", waveFile,
         [](Value&, Value& w) { w.asValueMap()["data"] = numbers(LevelData::kMaxStartGold + 1, 20, 2); }},
        {"lives above their range", waveFile,
         [](Value&, Value& w) { w.asValueMap()["data"] = numbers(100, LevelData::kMaxLives + 1, 2); }},
        {"wave count above its range", waveFile,
         [](Value&, Value& w) { w.asValueMap()["data"] = numbers(100, 20, LevelData::kMaxWaves + 1); }},
        // A level that would bring no monster would be won untouched.
        {"only unknown types", waveFile, [](Value&, Value& w) { setEveryEntry(w, entry(57, 0, 0)); }},
        {"only roads out of range", waveFile, [](Value&, Value& w) { setEveryEntry(w, entry(0, 9, 0)); }},
        {"only entries without keys", waveFile,
         [](Value&, Value& w) {
             // Type 0 is valid, but the missing road and path must not be read as 0, or these
             // entries would count as spawnable.
             setEveryEntry(w, ValueMap{{"type", Value(0)}});
         }},
        {"only empty waves", waveFile,
         [](Value&, Value& w) {
             w.asValueMap()["monsters"] = ValueVector{ValueVector{}, ValueVector{}};
         }},
        {"spawnable entries only beyond the waves played", waveFile,
         [](Value&, Value& w) {
             // One wave is played and it holds just the unknown type 57. Wave 1 still has the
             // spawnable entry (1, 0, 1), but it lies past the count and must not rescue the
             // level.
             w.asValueMap()["data"] = numbers(100, 20, 1);
             w.asValueMap()["monsters"].asValueVector()[0] = ValueVector{ValueVector{entry(57, 0, 0)}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both trees are rebuilt for each case, so one case's damage does not reach the next.
        Value routes = goodRoutes(), waves = goodWaves();
        if (c.spoil) c.spoil(routes, waves);
        putLevel(1, 0, routes, waves);
        // Must follow putLevel, which writes a good wave file under the same name that the raw
        // text then replaces.
        if (c.rawWaveText) putText(waveFile, c.rawWaveText);
        LevelData data;
        EXPECT_FALSE(data.load(1, 0));
        // A refused load leaves no half-filled tables, even when one of the two files was good.
        EXPECT_TRUE(data.waves.empty() && data.paths.empty());
        EXPECT_EQ(data.waveCount, 0);
        EXPECT_TRUE(logContains(c.file));
    }
}

TEST_F(LevelDataTest, MissingFilesRefuseTheLevel) {
    LevelData data;
    EXPECT_FALSE(data.load(7, 0));
    EXPECT_TRUE(logContains("level7_0_monsters.plist"));
    // With the wave file now in place, the missing route file alone causes the second refusal.
    put(LevelData::waveFileName(7, 0), goodWaves());
    EXPECT_FALSE(data.load(7, 0));
    EXPECT_TRUE(logContains("level7_paths.plist"));
    // The same object went through both loads, and the waves from the valid file must not remain
    // after the routes fail.
    EXPECT_TRUE(data.waves.empty());
}

// Faults confined to one entry or one path: that entry is dropped, the rest of the level plays.
TEST_F(LevelDataTest, BadEntriesAreSkipped) {
    struct Case {
        const char* what;
        Value badEntry;
        std::function<void(Value& routes)> spoilRoutes;
    };
    // Rows with a null spoiler carry a bad entry on good routes. The others carry an entry that is
    // valid in itself but points at road 1, which the spoiler makes unusable.
    const Case cases[] = {
        {"road out of range", entry(0, 2, 0), nullptr},
        {"negative road", entry(0, -1, 0), nullptr},
        {"path out of range", entry(0, 1, 1), nullptr},
        {"entry without path", ValueMap{{"type", Value(0)}, {"road", Value(0)}}, nullptr},
        {"entry is a number", Value(3), nullptr},
        {"path of one point", entry(0, 1, 0),
         [](Value& r) { r.asValueMap()["paths"].asValueVector()[1] = ValueVector{ValueVector{point(5, 5)}}; }},
        {"path with equal first points", entry(0, 1, 0),
         [](Value& r) {
             // Equal neighbours give a segment of zero length and no direction; the distinct third
             // point does not save the path.
             r.asValueMap()["paths"].asValueVector()[1] =
                 ValueVector{ValueVector{point(5, 5), point(5, 5), point(9, 9)}};
         }},
        {"path point without y", entry(0, 1, 0),
         [](Value& r) {
             r.asValueMap()["paths"].asValueVector()[1] =
                 ValueVector{ValueVector{point(5, 5), ValueMap{{"x", Value(3)}}}};
         }},
        {"road is text", entry(0, 1, 0), [](Value& r) { r.asValueMap()["paths"].asValueVector()[1] = Value("x"); }},
        // Every point is checked, not only the first two.
        {"point that is not a number", entry(0, 1, 0), [](Value& r) { setRoadOne(r, point(20, NAN)); }},
        {"infinite point", entry(0, 1, 0), [](Value& r) { setRoadOne(r, point(INFINITY, 20)); }},
        {"point far off the map", entry(0, 1, 0), [](Value& r) { setRoadOne(r, point(1e30f, 20)); }},
        {"point just off the map", entry(0, 1, 0), [](Value& r) { setRoadOne(r, point(20, 2000)); }},
        {"repeated point mid-lane", entry(0, 1, 0), [](Value& r) { setRoadOne(r, point(5, 50)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value routes = goodRoutes(), waves = goodWaves();
        if (c.spoilRoutes) c.spoilRoutes(routes);
        // Appended as the third entry of wave 0's first group, behind two good ones, so the group
        // shows whether its neighbours survive.
        waves.asValueMap()["monsters"].asValueVector()[0].asValueVector()[0].asValueVector().push_back(c.badEntry);
        putLevel(6, 0, routes, waves);
        LevelData data;
        ASSERT_TRUE(data.load(6, 0));
        // Entry (2, 1, 0) also names road 1 path 0, so it goes with a spoiled road 1.
        const WaveGroup expected = c.spoilRoutes ? WaveGroup{{0, 0, 0}} : WaveGroup{{0, 0, 0}, {2, 1, 0}};
        EXPECT_EQ(data.waves[0][0], expected);
        // Both groups of wave 1 use road 0, so neither kind of fault may shrink it.
        EXPECT_EQ(data.waves[1].size(), 2u);
        // Road numbers do not shift when a road or path is unusable.
        EXPECT_EQ(data.paths.size(), 2u);
        // The load succeeds, so the log is the one sign that something was dropped.
        EXPECT_TRUE(logContains("level6"));
    }
}

TEST_F(LevelDataTest, AuthoredLevelFilesLoadWithoutFaults) {
    // TearDown puts the saved root back, so this change does not leak into other tests.
    FileUtils::getInstance()->setAssetRoot(std::string(OSTRAKAL_SOURCE_DIR) + "/assets/data");
    for (int level = 0; level <= 16; ++level) {
        for (int mode = 0; mode <= 2; ++mode) {
            SCOPED_TRACE(testing::Message() << "level " << level << " mode " << mode);
            LevelData data;
            EXPECT_TRUE(data.load(level, mode));
            EXPECT_GT(data.waveCount, 0);
        }
    }
    // A load that drops entries still returns true, so every logged line is turned into a failure
    // to catch those too.
    for (const std::string& line : capturedLog())
        ADD_FAILURE() << line;
}

} // namespace
