#pragma once
// A battle without level files: a map that takes its waves and routes from the test and makes monsters
// that stand at their path's first point, under a real HUD in a running scene, driven by fixed steps.
#include <functional>
#include <vector>

#include "battle/BaseMap.h"
#include "battle/LevelData.h"
#include "battle/WaveFlag.h"
#include "engine/scene/Scene.h"
#include "hud/Failure.h"
#include "hud/PlayerStateMenu.h"
#include "hud/Victory.h"
#include "tests/game/support/GameTest.h"

namespace battle_test {

class TestMap : public BaseMap {
public:
    static TestMap* create(LevelData data, int level, int difficulty, std::vector<engine::Vec2> flags,
                           unsigned runningFlags = ~0u);

    int monstersMade = 0;
    // When set, every entry makes nothing, as an entry whose kind is not built.
    bool makeNone = false;
    std::vector<int> typesMade;
    // When set, maps made afterwards place a hero at kHeroHome through the map's hero step, as if every
    // hero class existed; the hero's kind number becomes its tag.
    static bool heroesExist;
    static constexpr float kHeroX = 50, kHeroY = 60;

protected:
    TestMap() = default;
    bool setUp(int level, int difficulty, std::vector<engine::Vec2> flags, unsigned runningFlags);
    bool loadLevelFiles() override;
    BaseMonster* createMonster(const GroupMonster& entry, const MonsterPath& path) override;
    engine::Node* createHero(const HeroRow& row, engine::Vec2 home) override;

    LevelData data_;
};

// Waves of groups given by their sizes, every entry a type-0 monster on road 0, path 0.
LevelData makeLevelData(int waveCount, const std::vector<std::vector<int>>& groupSizes, int gold = 100, int life = 20);

class BattleTest : public testing_support::GameTest {
protected:
    static constexpr int kLevel = 3;

    void SetUp() override;
    void TearDown() override;

    // Builds and runs the battle; its entry finishes in the first frame.
    TestMap* startBattle(LevelData data, int difficulty = 0, std::vector<engine::Vec2> flags = {{600, 400}},
                         unsigned runningFlags = ~0u);
    // Steps until `done` holds or `limit` seconds pass; returns the seconds stepped.
    float stepUntil(const std::function<bool()>& done, float limit);
    // Taps a flag at its place on the screen.
    void tapFlag(size_t index);
    // Takes every listed monster off the list, as if all had died.
    void killAll();
    size_t liveMonsters() const;
    // The end panels on the HUD, or null.
    Victory* findVictory() const;
    Failure* findFailure() const;

    engine::Scene* scene = nullptr;
    TestMap* map = nullptr;
    PlayerStateMenu* hud = nullptr;

private:
    std::string savedRoot_;
};

} // namespace battle_test
