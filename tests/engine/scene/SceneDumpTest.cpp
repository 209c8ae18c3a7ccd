#include "engine/scene/SceneDump.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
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

} // namespace
