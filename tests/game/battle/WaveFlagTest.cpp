// The wave flag's fill clock: 2.5 % every 0.5 s from a restart, full and hidden on its 41st tick, stopped
// at once as full, and a percentage set from outside that the next tick overwrites.
#include <gtest/gtest.h>

#include "battle/WaveFlag.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "tests/game/support/GameTest.h"

namespace {

class WaveFlagTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Scene* scene = runEmptyScene();
        flag = WaveFlag::createWaveFlag();
        ASSERT_NE(flag, nullptr);
        scene->addChild(flag);
    }
    // Steps to `seconds` after the restart (a little past, so a tick due then has fallen).
    void stepTo(float seconds) {
        while (elapsed + kDt / 2 < seconds + kDt) {
            step();
            elapsed += kDt;
        }
    }

    WaveFlag* flag = nullptr;
    float elapsed = 0;
};

TEST_F(WaveFlagTest, FillsInTwentyAndAHalfSecondsAndThenHides) {
    EXPECT_FALSE(flag->isVisible());
    EXPECT_EQ(flag->getWavePercentage(), 0.0f);
    flag->restartWaveFlag();
    EXPECT_TRUE(flag->isActive());
    struct Mark {
        float at;
        float percentage;
        bool shown;
    };
    const Mark marks[] = {
        {0.5f, 0, true}, {10.5f, 50, true}, {20.0f, 97.5f, true}, {20.5f, 100, false}, {30.0f, 100, false}};
    for (const Mark& m : marks) {
        stepTo(m.at);
        EXPECT_EQ(flag->getWavePercentage(), m.percentage) << m.at;
        EXPECT_EQ(flag->isVisible(), m.shown) << m.at;
        EXPECT_EQ(flag->getIsFilling(), m.shown) << m.at;
    }
    // Full, a restart fills again from nothing.
    flag->restartWaveFlag();
    elapsed = 0;
    stepTo(0.5f);
    EXPECT_EQ(flag->getWavePercentage(), 0.0f);
    EXPECT_TRUE(flag->isActive());
}

TEST_F(WaveFlagTest, StoppingReadsFullAtOnceAndASetPercentageLastsOneTick) {
    flag->restartWaveFlag();
    stepTo(6.5f);
    ASSERT_EQ(flag->getWavePercentage(), 30.0f);
    flag->setWavePercentage(0);
    EXPECT_EQ(flag->getWavePercentage(), 0.0f);
    stepTo(7.0f);
    EXPECT_EQ(flag->getWavePercentage(), 32.5f) << "the next tick shows the running fill";

    flag->stopRespiration();
    EXPECT_EQ(flag->getWavePercentage(), 100.0f);
    EXPECT_FALSE(flag->isActive());
    stepTo(9.0f);
    EXPECT_EQ(flag->getWavePercentage(), 100.0f);

    // Restarting a filling flag also starts from nothing.
    flag->restartWaveFlag();
    elapsed = 0;
    stepTo(3.0f);
    flag->restartWaveFlag();
    elapsed = 0;
    stepTo(0.5f);
    EXPECT_EQ(flag->getWavePercentage(), 0.0f);
}

} // namespace
