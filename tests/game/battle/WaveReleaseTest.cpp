// Wave release by a filled flag and by two taps, the group spawner's timing, the flags' return 15 s after
// a wave, and the wave count of the file against the waves it gives.
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

class WaveReleaseTest : public BattleTest {
protected:
    // Waves count from 0, and -1 means none has been released. The comparison is `>=` so that a
    // wait still ends if a later wave is already running.
    bool released(int wave) const { return map->getCurrentWave() >= wave; }
};

TEST_F(WaveReleaseTest, AFilledFlagReleasesTheFirstWaveAtTheNextCheck) {
    ASSERT_TRUE(startBattle(makeLevelData(2, {{1}, {1}})));
    EXPECT_EQ(map->getCurrentWave(), -1);
    EXPECT_EQ(hud->getWaveLabel()->getString(), "WAVE 0/2");

    // The wait returns the seconds it took, which the limits below check with two frames of slack
    // for rounding.
    const float t = stepUntil([&] { return released(0); }, 30);
    // The flag shows 100 % 20.5 s after it started; the 0.5 s check picks it up at once or 0.5 s later.
    EXPECT_GE(t, 20.5f - 2 * kDt);
    EXPECT_LE(t, 21.0f + 2 * kDt);
    EXPECT_TRUE(map->isWaveRunning());
    EXPECT_EQ(hud->getWaveLabel()->getString(), "WAVE 1/2");
    // A release also sets the flags back from 100 to 0; otherwise the next check would find them
    // still full.
    for (WaveFlag* flag : map->getWaveFlags())
        EXPECT_EQ(flag->getWavePercentage(), 0.0f);
}

TEST_F(WaveReleaseTest, ASecondTapReleasesAtOnceAndAFirstTapOnlyHighlights) {
    ASSERT_TRUE(startBattle(makeLevelData(2, {{1}, {1}}), 0, {{600, 400}, {300, 200}}));
    stepSeconds(2);
    tapFlag(0);
    for (WaveFlag* flag : map->getWaveFlags())
        EXPECT_TRUE(flag->isSelected());
    stepSeconds(1);
    EXPECT_EQ(map->getCurrentWave(), -1);

    // The highlight is shared by all flags, so a second tap on another flag counts as the
    // confirming one. The wave then starts at the next half-second check, not in the tap itself.
    tapFlag(1);
    for (WaveFlag* flag : map->getWaveFlags()) {
        EXPECT_FALSE(flag->isSelected());
        EXPECT_FALSE(flag->isVisible());
    }
    EXPECT_LE(stepUntil([&] { return released(0); }, 5), 0.5f + kDt);
}

TEST_F(WaveReleaseTest, TapsOnAHiddenFlagOrBesideItAreNotClaimed) {
    // The last argument is a bit mask of the flags that fill for the wave: only bit 0 is set, so
    // flag 1 stays hidden.
    ASSERT_TRUE(startBattle(makeLevelData(2, {{1}, {1}}), 0, {{600, 400}, {300, 200}}, 1u << 0));
    WaveFlag* hidden = map->getWaveFlags().at(1);
    tapFlag(1);
    tapFlag(1);
    EXPECT_FALSE(hidden->isSelected());

    WaveFlag* shown = map->getWaveFlags().at(0);
    const engine::Size size = shown->getTimerSize();
    ASSERT_GT(size.width, 0);
    // Two points beyond half the timer's width, in the flag's own space, so the tap lands just
    // outside its right edge.
    const engine::Vec2 edge = shown->convertToWorldSpace(engine::Vec2(size.width / 2 + 2, 0));
    tap(edge.x, edge.y);
    EXPECT_FALSE(shown->isSelected());
    stepSeconds(1);
    EXPECT_EQ(map->getCurrentWave(), -1);
}

TEST_F(WaveReleaseTest, GroupsEnterOneASecondAndTheFlagsReturn15SecondsAfterTheWave) {
    ASSERT_TRUE(startBattle(makeLevelData(2, {{2, 1, 4}, {1}})));
    stepUntil([&] { return released(0); }, 30);
    struct Check {
        float at; // seconds after the release
        size_t monsters;
        bool flagsShown;
    };
    // Groups of 2, 1 and 4 enter at 1, 2 and 3 s, giving 2, 3 and 7 monsters. The tick at 4 s
    // finds no group left and ends the wave, so the flags return at 4 + 15 = 19 s. Each pair of
    // rows brackets one of these moments.
    const Check checks[] = {
        {0.95f, 0, false}, {1.05f, 2, false}, {1.95f, 2, false}, {2.05f, 3, false},
        {2.95f, 3, false}, {3.05f, 7, false}, {18.9f, 7, false}, {19.1f, 7, true},
    };
    float now = 0;
    for (const Check& c : checks) {
        stepSeconds(c.at - now);
        now = c.at;
        EXPECT_EQ(liveMonsters(), c.monsters) << "at " << c.at;
        for (WaveFlag* flag : map->getWaveFlags())
            EXPECT_EQ(flag->isVisible(), c.flagsShown) << "at " << c.at;
    }
    EXPECT_TRUE(map->getWaveFlags().at(0)->getIsFilling());
    EXPECT_FALSE(map->areAllWavesSpawned());
}

TEST_F(WaveReleaseTest, AnEmptyLastWaveEndsAtTheFirstTickAndWinsTheBattle) {
    ASSERT_TRUE(startBattle(makeLevelData(1, {{}})));
    stepUntil([&] { return released(0); }, 30);
    // With no group to spawn, the first tick, 1 s after the release, ends the wave. The checks at
    // 0.9 and 1.1 s lie on either side of it.
    stepSeconds(0.9f);
    EXPECT_EQ(findVictory(), nullptr);
    stepSeconds(0.2f);
    EXPECT_NE(findVictory(), nullptr);
}

TEST_F(WaveReleaseTest, AWaveCountBelowTheWavesGivenReleasesExactlyThatMany) {
    ASSERT_TRUE(startBattle(makeLevelData(3, {{1}, {1}, {1}, {1}, {1}})));
    int releases = 0;
    int lastWave = -1;
    auto won = [&] { return findVictory() != nullptr; };
    // The frame limit of 400 s ends the loop if the battle is never won, so a fault fails the test
    // instead of hanging it.
    for (int frame = 0; frame < static_cast<int>(400 / kDt) && !won(); ++frame) {
        step();
        if (map->getCurrentWave() != lastWave) {
            ++releases;
            lastWave = map->getCurrentWave();
        }
        // Monsters are killed every frame, since the battle is not won while one is alive.
        killAll();
    }
    EXPECT_TRUE(won());
    EXPECT_EQ(releases, 3);
    EXPECT_EQ(map->monstersMade, 3);
    EXPECT_EQ(hud->getWaveLabel()->getString(), "WAVE 3/3");
    // A fourth wave would need about 2 s for the last one to end, 15 s for the flags' return and
    // 20.5 s to fill, so 60 s would show it.
    stepSeconds(60);
    EXPECT_EQ(map->getCurrentWave(), 2);
}

} // namespace
} // namespace battle_test
