// What each level map builds of its own: its build spots in making order with their tags, z orders and
// look, its decorations, and the scripted waves of levels 4, 5 and 10 with their spawner delays.
#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BaseMap.h"
#include "battle/GameScene.h"
#include "battle/LevelContent.h"
#include "battle/WaveFlag.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterFactory.h"
#include "monsters/MonsterList.h"
#include "tests/game/support/GameTest.h"
#include "towers/Terrain.h"

namespace {

using engine::Vec2;

// Reads whole numbers separated by spaces, so "1 9 4" gives {1, 9, 4}. Reading stops at the first
// thing that is not a number, which would silently shorten a mistyped list.
std::vector<int> numbers(const char* text) {
    std::vector<int> out;
    std::istringstream in(text);
    for (int n; in >> n;)
        out.push_back(n);
    return out;
}

// Runs real level maps. Call start first, as the other helpers use the map it stores. For spawn
// times call releaseNextWave and then secondsToFirstGroup, because the first records which
// monsters were already alive and the second waits for one that was not.
class LevelContentTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The root must be set before the sheets below are loaded by their bare names.
        engine::FileUtils::getInstance()->setAssetRoot(std::string(OSTRAKAL_BINARY_DIR) + "/assets");
        for (const char* sheet : {"towers-hd.plist", "ingame_gui-hd.plist", "road.plist"})
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        GameManager::getInstance()->setInstance(1);
    }

    // On failure it returns null and leaves map as it was, perhaps pointing at an earlier battle,
    // so tests assert the result before they go on.
    BaseMap* start(int level, int mode = 0) {
        GameScene* scene = GameScene::playGame(level, mode);
        if (!scene) return nullptr;
        runScene(scene);
        map = scene->getMap();
        return map;
    }
    // The map's build spots in the order they were made.
    std::vector<murn::Terrain*> spots() const {
        std::vector<murn::Terrain*> out;
        for (engine::Node* child : map->getChildren())
            if (auto* spot = dynamic_cast<murn::Terrain*>(child)) out.push_back(spot);
        // The order of arrival gives the making order whatever the order of the child list. Level
        // 3 needs this: its z orders begin 5 8 6, so a list arranged by z would differ from the
        // making order.
        std::sort(out.begin(), out.end(),
                  [](const auto* a, const auto* b) { return a->getOrderOfArrival() < b->getOrderOfArrival(); });
        return out;
    }
    // "frame@z" of the decoration sprites under `parent`, in the order they were added.
    static std::string decorations(const engine::Node* parent) {
        // Decoration names have the level number right after "Stage", as in "Stage4_OverShip.png".
        // The map's own picture, such as "Stage_5.png", has an underscore there and is left out.
        // Children that are not sprites get a blank name and fail the first test.
        std::vector<const engine::Sprite*> found;
        for (const engine::Node* child : parent->getChildren()) {
            auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            const std::string name = sprite ? sprite->getFrameName() : "";
            if (name.rfind("Stage", 0) == 0 && name.rfind("Stage_", 0) != 0) found.push_back(sprite);
        }
        std::sort(found.begin(), found.end(),
                  [](const auto* a, const auto* b) { return a->getOrderOfArrival() < b->getOrderOfArrival(); });
        // Entries are joined by single spaces with none at the ends, as in "Stage1_Hammer.png@5
        // Stage1_OverWall.png@999", so the text can be compared directly with the table.
        std::string out;
        for (const engine::Sprite* s : found)
            out += (out.empty() ? "" : " ") + s->getFrameName() + "@" + std::to_string(s->getLocalZOrder());
        return out;
    }

    // Keeps the battle from being lost while the tests wait for later waves.
    void keepLives() { GameManager::getInstance()->setFunds(GameManager::getInstance()->getGold(), 1000); }
    // The flag's origin is turned into a screen point at the moment of the tap, so it is right
    // even after the map has been panned.
    void tapFlag(const WaveFlag* flag) {
        const Vec2 p = flag->convertToWorldSpace(Vec2(0, 0));
        tap(p.x, p.y);
    }
    // Waits for a showing flag, taps it twice and steps to the release; false when none comes in time.
    bool releaseNextWave() {
        // Remembered so that the end of the method can tell whether the wave number moved on by
        // exactly one.
        const int wave = map->getCurrentWave();
        const WaveFlag* shown = nullptr;
        // Waits at most 3600 frames, one minute at 60 frames a second. The loop has no break
        // inside, so if several flags are active the last one is tapped.
        for (int frame = 0; frame < 60 * 60 && !shown; ++frame) {
            for (const WaveFlag* flag : map->getWaveFlags())
                if (flag->isActive()) shown = flag;
            if (!shown) {
                // Lives are topped up before each waiting frame, since monsters of earlier waves
                // may get through meanwhile and end the battle.
                keepLives();
                step();
            }
        }
        if (!shown) return false;
        tapFlag(shown);
        tapFlag(shown);
        // Stops in the very frame the wave number changes, so that times measured afterwards count
        // from the release. If nothing happens within 60 frames the final check returns false.
        for (int frame = 0; frame < 60 && map->getCurrentWave() == wave; ++frame)
            step();
        // Taken right after the release and before the new wave's first monster. Taken earlier, it
        // could miss a late monster of the old wave, which would then pass for the new one.
        spawnedBefore = liveMonsters();
        return map->getCurrentWave() == wave + 1;
    }
    // A copy of the members, so later changes to the live list do not alter the snapshot.
    std::set<engine::Node*> liveMonsters() const {
        std::set<engine::Node*> out;
        for (engine::Node* m : map->liveMonsters()->members())
            out.insert(m);
        return out;
    }
    // The spawner's first tick makes group 0; groups whose codes make no monster yet show up as a later
    // first monster. The seconds after a tick that the first monster of the current wave comes.
    float laterGroups() const {
        // Groups come one second apart, so the index of the first group with a spawnable entry is
        // also its delay in seconds. If groups 0 and 1 make nothing, the first monster comes at
        // 3.0 s, and 3.0 - 2 = 1.0 is the spawner's own delay. A wave with nothing spawnable gives
        // -1.
        const Wave& wave = map->getWaves().at(static_cast<size_t>(map->getCurrentWave()));
        for (size_t g = 0; g < wave.size(); ++g)
            for (const GroupMonster& entry : wave[g])
                if (MonsterFactory::isSpawnable(entry.getType())) return static_cast<float>(g);
        return -1;
    }
    // Seconds from now until a monster that was not alive at the release joins the live list.
    float secondsToFirstGroup(float limit = 10) {
        // Frames count from 1 because the check follows the step: a monster seen after the 60th
        // step came at 60 * kDt, one second at 60 frames a second. The default limit allows 600
        // frames, and -1 means that none came.
        for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
            keepLives();
            step();
            for (engine::Node* m : map->liveMonsters()->members())
                if (!spawnedBefore.count(m)) return static_cast<float>(frame) * kDt;
        }
        return -1;
    }
    // Null both when no child has the name and when the child is not a sprite.
    engine::Sprite* named(engine::Node* parent, const char* name) const {
        return dynamic_cast<engine::Sprite*>(parent->getChildByName(name));
    }
    // Searches direct children and compares just the start of the frame name, so it finds an
    // animation whichever of its frames is showing.
    bool hasChildWithFramePrefix(const engine::Node* parent, const std::string& prefix) const {
        for (const engine::Node* child : parent->getChildren()) {
            auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            if (sprite && sprite->getFrameName().rfind(prefix, 0) == 0) return true;
        }
        return false;
    }

    // The battle last started; it belongs to its scene and not to the test.
    BaseMap* map = nullptr;
    // Filled by releaseNextWave and read by secondsToFirstGroup. Without a release first it is
    // empty, and any monster already alive would count as new.
    std::set<engine::Node*> spawnedBefore;
};

// The two lists run side by side: entry i of each describes the i-th spot made. On level 0 the
// second spot has tag 9 and z order 4. A spot added to a level needs an entry in both lists at the
// same place.
struct SpotCase {
    int level;
    const char* tags; // in making order
    const char* zs;
};

// clang-format off
constexpr SpotCase kSpotCases[] = {
    {0, "1 9 4 5 6 7 2 3 10 8",
     "3 4 4 4 5 5 6 6 7 8"},
    {1, "1 13 12 3 10 7 9 6 2 8 4 5 11",
     "2 3 4 4 5 6 6 6 7 7 7 8 8"},
    {2, "14 12 13 11 2 1 7 8 6 5 10 9 4",
     "3 4 4 4 5 5 6 6 6 6 7 7 7"},
    {3, "15 5 13 14 12 1 4 11 8 3 10 7 2 9 6",
     "5 8 6 5 6 2 3 7 5 3 7 5 3 7 5"},
    {4, "1 5 2 6 13 7 3 4 14 8 15 16 9 10 11 12",
     "4 4 5 5 5 6 6 6 6 6 7 7 7 8 8 8"},
    {5, "14 3 11 12 13 1 4 8 9 10 5 6 7",
     "3 4 5 5 5 6 6 7 7 7 7 7 8"},
    {6, "1 2 3 4 5 6 7 8 9 10",
     "4 3 5 5 5 6 7 7 7 9"},
    {7, "1 2 3 4 5 6 7 8 9 10",
     "3 3 4 4 4 6 7 6 6 8"},
    {8, "1 2 3 4 5 6 7 8 9 10",
     "3 3 4 5 4 6 6 7 6 8"},
    {9, "1 2 3 4 5 6 7 8 9 10",
     "2 3 4 4 4 5 7 6 7 8"},
    {10, "1 2 3 4 5 6 7 8 9 10 11 12 13 14",
     "4 4 6 7 6 5 4 6 6 5 4 3 3 5"},
    {11, "1 2 3 4 5 6 7 8 9 10",
     "3 4 5 5 5 6 7 7 7 8"},
    {12, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15",
     "7 7 7 7 7 5 5 4 3 3 2 4 5 6 6"},
    {13, "1 2 3 4 5 6 7 9 10 11 12 13 8 14 15",
     "2 3 4 5 6 7 7 7 7 7 7 7 7 7 7"},
    {14, "1 2 3 4 5 6 7 9 10 11 12 13 8 14 15 16 17 18 19",
     "2 3 4 5 6 7 7 7 7 7 7 7 7 7 7 7 7 9 9"},
    {15, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20",
     "2 3 2 2 2 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7"},
    {16, "1 2 3 4 5 6",
     "2 3 4 5 6 7"},
};
// clang-format on

constexpr const char* kLookFrames[] = {"build_terrain_0004.png", "build_terrain_0005.png", "build_terrain_0006.png"};

// Looks are counted from 1, so the caller subtracts one to index kLookFrames: level 8 gives look 2
// and build_terrain_0005.png. Levels 0 to 5 and also 15 and 16 fall through to look 1.
int lookOf(int level) {
    if (level >= 6 && level <= 10) return 2;
    if (level >= 11 && level <= 14) return 3;
    return 1;
}

// Starts the levels one after another and compares whole lists, so a missing, extra or reordered
// spot fails as much as a wrong number.
TEST_F(LevelContentTest, EveryLevelMakesItsSpotsWithTheirTagsZOrdersAndLook) {
    for (const SpotCase& c : kSpotCases) {
        ASSERT_NE(start(c.level), nullptr) << c.level;
        const std::vector<murn::Terrain*> made = spots();
        std::vector<int> tags, zs;
        for (const murn::Terrain* spot : made) {
            tags.push_back(spot->getTag());
            zs.push_back(spot->getLocalZOrder());
            EXPECT_EQ(spot->getTerrainImage()->getFrameName(), kLookFrames[lookOf(c.level) - 1]) << c.level;
        }
        EXPECT_EQ(tags, numbers(c.tags)) << "level " << c.level;
        EXPECT_EQ(zs, numbers(c.zs)) << "level " << c.level;
        // A set drops repeats, so equal sizes mean that no tag is used twice. Spots are looked up
        // by tag, and a repeated one would leave a spot that cannot be reached that way.
        EXPECT_EQ(std::set<int>(tags.begin(), tags.end()).size(), tags.size()) << "tags of level " << c.level;
    }
}

// Samples one spot each from eight levels, looked up by tag. The first spot of level 16 has a
// negative x, so it lies to the left of the map's origin.
TEST_F(LevelContentTest, SpotsStandWhereTheLevelPutsThem) {
    struct Case {
        int level;
        int tag;
        Vec2 at;
    };
    const Case cases[] = {
        {0, 9, {320, 690}},    {2, 14, {700, 730}}, {3, 5, {865, 284}},   {5, 7, {851, 290}},
        {10, 14, {1016, 410}}, {13, 8, {750, 725}}, {14, 19, {770, 510}}, {16, 1, {-136, 501}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(start(c.level), nullptr);
        const engine::Node* spot = map->getChildByTag(c.tag);
        ASSERT_NE(spot, nullptr) << c.level << "/" << c.tag;
        EXPECT_EQ(spot->getPosition(), c.at) << c.level << "/" << c.tag;
    }
}

// Decorations may hang on the map or on its picture, and the two are compared apart. Level 4 uses
// both: the ship's upper part is on the map, while its door and the trees belong to the picture.
TEST_F(LevelContentTest, EachLevelHasItsOwnDecorationsAndCaveOverlay) {
    struct Case {
        int level;
        const char* onMap;
        const char* onImage;
        const char* cave;
    };
    const Case cases[] = {
        {0, "Stage1_Hammer.png@5 Stage1_OverWall.png@999", "", nullptr},
        {1, "", "", nullptr},
        {4, "Stage4_OverShip.png@99",
         "Stage4_ShipDoor_0001.png@0 Stage4_Trees_Terrains_0004.png@0 Stage4_Trees_Terrains_0003.png@0 "
         "Stage4_Trees_Terrains_0002.png@0 Stage4_Trees_Terrains_0001.png@0 Stage4_Trees_0001.png@1 "
         "Stage4_Trees_0001.png@1 Stage4_Trees_0001.png@1 Stage4_Trees_0001.png@1 Stage4_Trees_0001.png@1 "
         "Stage4_Trees_0001.png@1 Stage4_Trees_0001.png@1 Stage4_Trees_0001.png@1",
         nullptr},
        {5, "Stage5_door_0001.png@0", "", nullptr},
        {6, "", "", nullptr},
        {7, "Stage6_Bridge_0001.png@0", "", nullptr},
        {10, "Stage10_Dark.png@100 Stage10_Tower_0001.png@100", "", nullptr},
        {11, "", "", "road/cave11.png"},
        {12, "", "", "road/cave12.png"},
        {13, "", "", "road/cave13.png"},
        {15, "", "", nullptr},
        {16, "", "", nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_NE(start(c.level), nullptr) << c.level;
        EXPECT_EQ(decorations(map), c.onMap) << "level " << c.level;
        EXPECT_EQ(decorations(map->getMapSprite()), c.onImage) << "level " << c.level;
        // The overlay is recognised by its z order alone, so on levels without one no sprite may
        // use that z.
        const engine::Sprite* cave = nullptr;
        for (engine::Node* child : map->getChildren())
            if (child->getLocalZOrder() == BaseMap::kCaveOverlayZ) cave = dynamic_cast<engine::Sprite*>(child);
        if (!c.cave) {
            EXPECT_EQ(cave, nullptr) << "level " << c.level;
            continue;
        }
        ASSERT_NE(cave, nullptr) << "level " << c.level;
        EXPECT_EQ(cave->getFrameName(), c.cave);
        // With anchor and position both at zero, the overlay's lower left corner sits on the map's
        // origin.
        EXPECT_EQ(cave->getAnchorPoint(), Vec2(0, 0));
        EXPECT_EQ(cave->getPosition(), Vec2(0, 0));
    }
}

// The door must not delay the wave: the first monster still comes one second after the release,
// within two frames, once laterGroups has taken out groups that make nothing.
TEST_F(LevelContentTest, LevelFourOpensTheShipDoorOnceAndStillSpawnsOneSecondAfterTheRelease) {
    ASSERT_NE(start(4), nullptr);
    // This door is a child of the map's picture, unlike the one on level 5, which is a child of
    // the map.
    engine::Sprite* door = named(map->getMapSprite(), LevelContent::kShipDoorName);
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(releaseNextWave());
    EXPECT_EQ(audio->playCount("sound/ship_path_break.wav"), 1);
    EXPECT_NEAR(secondsToFirstGroup() - laterGroups(), 1.0f, 2 * kDt);
    // The wait for the first group has given the door time to reach this frame, where it should
    // then stay.
    EXPECT_EQ(door->getFrameName(), "Stage4_ShipDoor_0009.png");

    // The second release proves the "once": the sound count stays at 1 and the door keeps its last
    // frame.
    ASSERT_TRUE(releaseNextWave());
    EXPECT_NEAR(secondsToFirstGroup() - laterGroups(), 1.0f, 2 * kDt);
    EXPECT_EQ(audio->playCount("sound/ship_path_break.wav"), 1);
    EXPECT_EQ(door->getFrameName(), "Stage4_ShipDoor_0009.png");
}

// Follows the boss wave along one clock that starts at its release: eyes by 0.1 s, map in place by
// 0.6 s, no stones yet at 5.2 s, stones and the open door by 5.5 s, first monster at 6.0 s. The
// checks depend on the sum of the steps, so changing one step shifts all the later ones.
TEST_F(LevelContentTest, LevelFiveOpensTheBossDoorOnTheSecondWaveOnly) {
    ASSERT_NE(start(5), nullptr);
    engine::Sprite* door = named(map, LevelContent::kDoorName);
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(releaseNextWave());
    EXPECT_NEAR(secondsToFirstGroup() - laterGroups(), 1.0f, 2 * kDt);
    EXPECT_EQ(door->getChildrenCount(), 0u) << "no eyes on the first wave";

    // Wherever the player has panned the map, the second wave brings its top edge to the screen's top.
    drag(Vec2(300, 300), Vec2(360, 340));
    // The release taps the flag where the drag has left it, as the tap point is worked out afresh.
    ASSERT_TRUE(releaseNextWave());
    stepSeconds(0.1f);
    EXPECT_EQ(door->getChildrenCount(), 1u) << "the eyes open at once";
    stepSeconds(0.5f);
    const float visible = engine::Director::getInstance()->getVisibleSize().height;
    // The map is 1000 high, so its top edge meets the top of the screen at visible - 1000; a
    // visible height of 640 would give -360.
    EXPECT_EQ(map->getPosition(), Vec2(0, visible - 1000));
    stepSeconds(4.6f);
    EXPECT_FALSE(hasChildWithFramePrefix(map, "Stage5_door_stones_")) << "stones fall once the door is open";
    // At 5.2 s the door must still be moving, so the open frame found 0.3 s later is known to be
    // new.
    EXPECT_NE(door->getFrameName(), "Stage5_door_0036.png");
    stepSeconds(0.3f);
    EXPECT_TRUE(hasChildWithFramePrefix(map, "Stage5_door_stones_"));
    EXPECT_EQ(door->getFrameName(), "Stage5_door_0036.png");
    // The first group of the boss wave comes 6.0 s after the release (5.5 s have gone by).
    EXPECT_NEAR(secondsToFirstGroup() - laterGroups() + 5.5f, 6.0f, 3 * kDt);

    // The third wave is back to the ordinary one-second delay. The door still has a single child,
    // so no second pair of eyes was added.
    ASSERT_TRUE(releaseNextWave());
    EXPECT_NEAR(secondsToFirstGroup() - laterGroups(), 1.0f, 2 * kDt);
    EXPECT_EQ(door->getChildrenCount(), 1u) << "the sequence runs once";
}

TEST_F(LevelContentTest, LevelTenRaisesItsStageTowerOnTheFirstWave) {
    ASSERT_NE(start(10), nullptr);
    // The animation is looked up in the cache after start, as the level's own setup is expected to
    // have put it there.
    const engine::Animation* stage = engine::AnimationCache::getInstance()->getAnimation(LevelContent::kStageAnimation);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getFrames().size(), 31u);
    EXPECT_FLOAT_EQ(stage->getDelayPerUnit(), 0.04f);
    engine::Sprite* tower = named(map, LevelContent::kStageTowerName);
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(releaseNextWave());
    EXPECT_NEAR(secondsToFirstGroup() - laterGroups(), 1.0f, 2 * kDt);
    stepSeconds(0.4f);
    EXPECT_EQ(tower->getFrameName(), "Stage10_Tower_0031.png");
}

// The sheet is loaded by hand and checked first, so that a missing frame at the end can mean just
// one thing: leaving the old map removed it.
TEST_F(LevelContentTest, LeavingLevelZeroKeepsTheHerosSheetForTheNextBattle) {
    engine::UserDefault::getInstance()->setStringForKey(GameManager::getInstance()->keys().heroUsed(), "KESTRUN");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("hero/hero1.plist");
    const char* heroFrame = "kestrun/standard/idle/idle_000.png";
    ASSERT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(heroFrame), nullptr);
    ASSERT_NE(start(0), nullptr);
    // A restart: the next battle of the same level is built, then the old map leaves.
    ASSERT_NE(start(0), nullptr);
    // Lets the old map finish leaving. The log line below proves that its exit code really ran;
    // without it, the last check could pass because nothing had been cleaned up yet.
    step();
    EXPECT_TRUE(logContains("call on exit"));
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(heroFrame), nullptr);
}

} // namespace
