// Where the battle map sits in the window, and which pictures a level's map is built from.
#include <gtest/gtest.h>

#include "battle/BaseMap.h"
#include "battle/GameScene.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

// Each axis is worked out alone from window minus map. A negative difference is halved, so 960 -
// 1200 = -240 gives -120, while a positive one is used whole, so 960 - 900 = 60 stays 60. The
// third case mixes both rules: x is smaller than the window and y is larger.
TEST(BaseMapPlacementTest, ALargerMapIsCentredAndASmallerOneEndsAtTheWindowsFarEdge) {
    struct Case {
        engine::Size window, map;
        engine::Vec2 position;
    };
    const Case cases[] = {
        {{960, 640}, {1200, 1000}, {-120, -180}},
        {{1200, 640}, {1200, 1000}, {0, -180}},
        {{960, 640}, {900, 1000}, {60, -180}},
        {{960, 640}, {960, 640}, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseMap::mapPositionFor(c.window, c.map), c.position)
            << c.window.width << "x" << c.window.height << " / " << c.map.width << "x" << c.map.height;
    }
}

class BaseMapPicturesTest : public BattleTest {};

// A picture's number is the level plus one and a mask's is the level itself, so level 5 gives
// Stage_6 and road5. Level 16 breaks both rules: it shows Stage_16 and shares road15 with level
// 15.
TEST_F(BaseMapPicturesTest, SheetFramesUpToLevel12ImageFilesAfterAndTheRoadMaskOfTheLevel) {
    struct Case {
        int level;
        const char* mapImage;
        const char* roadMask;
    };
    const Case cases[] = {{12, "Stage_13.png", "road/road12.png"},
                          {13, "Stage_14.png", "road/road13.png"},
                          {5, "Stage_6.png", "road/road5.png"},
                          {16, "Stage_16.png", "road/road15.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameScene* scene = GameScene::playGame(c.level, 0);
        ASSERT_NE(scene, nullptr);
        BaseMap* built = scene->getMap();
        EXPECT_EQ(built->getMapSprite()->getFrameName(), c.mapImage);
        EXPECT_EQ(built->getRoadSprite()->getFrameName(), c.roadMask);
        // The map is placed by the rule above for the window it was built in.
        EXPECT_EQ(built->getPosition(), BaseMap::mapPositionFor(engine::Director::getInstance()->getWinSize(),
                                                                built->getMapSprite()->getContentSize()));
        // These scenes are never run, so the pool is drained here to let one battle go before the
        // next is built.
        drainPool();
    }
}

} // namespace
} // namespace battle_test
