// The level files against the level maps: on every map, every build spot has a road within the range of a
// level-1 archer tower built on it, so no spot is a dead place to build.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "battle/LevelContent.h"
#include "battle/LevelData.h"
#include "battle/LevelMapRow.h"
#include "engine/assets/FileUtils.h"
#include "tests/game/support/GameTest.h"
#include "towers/TowerCatalogue.h"

namespace {

using engine::Vec2;

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    const float t = length2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length2, 0.0f, 1.0f) : 0.0f;
    const Vec2 nearest(a.x + ab.x * t, a.y + ab.y * t);
    return std::hypot(p.x - nearest.x, p.y - nearest.y);
}

// How far the nearest point of any road of the route table lies from `p`.
float distanceToRoads(Vec2 p, const RouteTable& roads) {
    float best = std::numeric_limits<float>::infinity();
    for (const Road& road : roads)
        for (const MonsterPath& path : road)
            for (size_t i = 1; i < path.size(); ++i)
                best = std::min(best, distanceToSegment(p, path[i - 1], path[i]));
    return best;
}

class LevelReachTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(std::string(OSTRAKAL_BINARY_DIR) + "/assets");
    }
};

TEST(LevelReachGeometry, MeasuresToTheNearestPointOfALeg) {
    const RouteTable roads = {{{Vec2(0, 0), Vec2(100, 0), Vec2(100, 100)}}};
    EXPECT_FLOAT_EQ(distanceToRoads(Vec2(50, 30), roads), 30);
    EXPECT_FLOAT_EQ(distanceToRoads(Vec2(130, 50), roads), 30);
    EXPECT_FLOAT_EQ(distanceToRoads(Vec2(-30, -40), roads), 50);
}

TEST_F(LevelReachTest, EveryBuildSpotReachesARoadWithALevelOneArcher) {
    const float range = tower_catalogue::find(kArcherLvl1)->range;
    int offMap = 0;
    for (const LevelMapRow& map : kLevelMaps) {
        LevelData data;
        // The routes in map points: the map's level number names the file and its scaling.
        ASSERT_TRUE(data.loadRoutes(map.levelNumber)) << "routes of map " << map.classNumber;
        const LevelContent::Spots spots = LevelContent::spotsOf(map.classNumber);
        ASSERT_GT(spots.count, 0u) << map.classNumber;
        for (const LevelContent::Spot& spot : spots) {
            // Left of the map's edge: the map never pans there, so the spot is never shown or built on.
            if (spot.x < 0) {
                ++offMap;
                continue;
            }
            const float d = distanceToRoads(Vec2(spot.x, spot.y), data.paths);
            EXPECT_LT(d, range) << "map " << map.classNumber << ", spot " << spot.tag << " at (" << spot.x << ", "
                                << spot.y << ") is " << d << " points from the nearest road";
        }
    }
    EXPECT_EQ(offMap, 1) << "only the last map's first spot lies off the map";
}

} // namespace
