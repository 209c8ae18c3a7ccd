#include "engine/scene/SceneDump.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace {

class SceneDumpTest : public testing_support::EngineTest {};

// JSON has no NaN or infinity: a node placed at such a value still dumps as valid JSON, with null.
TEST_F(SceneDumpTest, NonFiniteNumbersAreWrittenAsNull) {
    auto* node = engine::Node::create();
    node->setPosition(engine::Vec2(NAN, INFINITY));
    node->setContentSize(engine::Size(-std::numeric_limits<float>::infinity(), 4));
    const std::string json = engine::SceneDump::nodeToJson(*node);
    for (const char* key : {"\"x\": null", "\"y\": null", "\"worldX\": null", "\"width\": null", "\"height\": 4"})
        EXPECT_NE(json.find(key), std::string::npos) << key << " in\n" << json;
    for (const char* bad : {"nan", "inf"})
        EXPECT_EQ(json.find(bad), std::string::npos) << bad << " in\n" << json;
}

// What a test needs to see how a node is drawn: rotation, scale and, for sprites, flips; progress timers
// their percentage. The older keys stay.
TEST_F(SceneDumpTest, NodesShowTheirRotationScaleAndFlips) {
    auto* sprite = engine::Sprite::create();
    sprite->setRotation(-90);
    sprite->setScaleX(1.5f);
    sprite->setScaleY(0.25f);
    sprite->setFlippedX(true);
    const std::string json = engine::SceneDump::nodeToJson(*sprite);
    for (const char* key : {"\"rotation\": -90", "\"scaleX\": 1.5", "\"scaleY\": 0.25", "\"flipX\": true",
                            "\"flipY\": false", "\"opacity\": 255", "\"frame\": ", "\"anchorX\": 0.5"})
        EXPECT_NE(json.find(key), std::string::npos) << key << " in\n" << json;

    auto* timer = engine::ProgressTimer::create(engine::Sprite::create());
    ASSERT_NE(timer, nullptr);
    timer->setPercentage(37.5f);
    const std::string timerJson = engine::SceneDump::nodeToJson(*timer);
    EXPECT_NE(timerJson.find("\"percentage\": 37.5"), std::string::npos) << timerJson;
    EXPECT_NE(timerJson.find("\"rotation\": 0"), std::string::npos) << timerJson;
}

} // namespace
