/*
 * Builds a small battle from data given by the test and drives it frame by frame. SetUp points the
 * asset root at the built assets and loads the sheets; startBattle then makes the HUD and a
 * TestMap, binds them and runs them in one scene. The map hands its stored LevelData to the base
 * class through loadLevelFiles and swaps real monsters for standing ones in createMonster. Tests
 * then step, tap flags and look for the end panels on the HUD. TearDown must undo what outlives a
 * test: the static hero switch, the director's state and the asset root.
 */
#include "tests/game/battle/BattleFixture.h"

#include "app/GameApplication.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "frame/GameManager.h"
#include "monsters/MonsterList.h"
#include "monsters/MonsterRoster.h"
#include "tests/game/monsters/StandingMonster.h"
#include "units/HeroStats.h"

namespace battle_test {

// The data is moved in before setUp runs, because loadLevelFiles reads it from there. A map that
// fails its setup is released at once and null is returned; one that succeeds goes to the
// autorelease pool, so the caller does not own it.
TestMap* TestMap::create(LevelData data, int level, int difficulty, std::vector<engine::Vec2> flags,
                         unsigned runningFlags) {
    auto* map = new TestMap();
    map->data_ = std::move(data);
    if (map->setUp(level, difficulty, std::move(flags), runningFlags)) {
        map->autorelease();
        return map;
    }
    map->release();
    return nullptr;
}

// Bit i of runningFlags restarts flag i: a mask of 5 restarts flags 0 and 2, and the default of
// all ones restarts them all. The mask can address 32 flags at most. The flags must be added
// before this loop can reach them.
bool TestMap::setUp(int levelNumber, int difficulty, std::vector<engine::Vec2> flags, unsigned runningFlags) {
    if (!Layer::init()) return false;
    setLevel(levelNumber);
    battleDifficulty = difficulty;
    if (!initMap()) return false;
    initHero(engine::Vec2(kHeroX, kHeroY));
    addWaveProgressBars(std::move(flags));
    for (size_t i = 0; i < waveFlags.size(); ++i) {
        if (runningFlags & (1u << i)) waveFlags.at(i)->restartWaveFlag();
    }
    return true;
}

// Data without waves counts as unreadable files.
bool TestMap::loadLevelFiles() {
    if (data_.waves.empty()) return false;
    startGold = data_.startGold;
    startLife = data_.startLife;
    waveCount = data_.waveCount;
    waves = data_.waves;
    paths = data_.paths;
    return true;
}

// With makeNone set it returns before counting, so monstersMade and typesMade cover just the
// monsters really made. The entry's type is recorded but does not choose the stats: row 0 of the
// roster serves for all types.
BaseMonster* TestMap::createMonster(const GroupMonster& entry, const MonsterPath& path) {
    if (makeNone) return nullptr;
    ++monstersMade;
    typesMade.push_back(entry.getType());
    const MonsterStats& stats = MonsterRoster::kRows[0];
    return monster_testing::StandingMonster::make(path.front(), stats.hp, stats.armor);
}

bool TestMap::heroesExist = false;

// With the switch off, the real hero classes are used. With it on, a plain node stands in, which
// is not a BaseHero, so tests can check its tag and place but no hero behaviour.
engine::Node* TestMap::createHero(const HeroRow& row, engine::Vec2 home) {
    if (!heroesExist) return BaseMap::createHero(row, home);
    engine::Node* made = engine::Node::create();
    made->setPosition(home);
    made->setTag(row.heroName);
    return made;
}

// Sizes {{2, 1}, {3}} give two waves, the first with a group of two and a group of one. waveCount
// is stored as given and is not checked against the number of size lists.
LevelData makeLevelData(int waveCount, const std::vector<std::vector<int>>& groupSizes, int gold, int life) {
    LevelData data;
    data.startGold = gold;
    data.startLife = life;
    data.waveCount = waveCount;
    data.paths = {{{engine::Vec2(0, 0), engine::Vec2(100, 0)}}};
    for (const std::vector<int>& sizes : groupSizes) {
        Wave wave;
        for (int size : sizes)
            wave.push_back(WaveGroup(static_cast<size_t>(size), GroupMonster::initGroupEnemy(0, 0, 0)));
        data.waves.push_back(wave);
    }
    return data;
}

void BattleTest::SetUp() {
    GameTest::SetUp();
    // The panels' ways out build battles and the campaign map as the application has them do.
    GameApplication::connectBattleExits();
    // The old root is saved before it is replaced, and the sheets load after the change because
    // their names are resolved against the new root.
    savedRoot_ = engine::FileUtils::getInstance()->getAssetRoot();
    engine::FileUtils::getInstance()->setAssetRoot(std::string(OSTRAKAL_BINARY_DIR) + "/assets");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("road.plist");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ingame_gui-hd.plist");
    // The test monsters' body, life bar and splat.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("enemies_desert_3-hd.plist");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("common_spritesheet_16_a_2-hd.plist");
    GameManager::getInstance()->setInstance(1);
}

// heroesExist is static, so a test that sets it would otherwise change the maps of later tests.
void BattleTest::TearDown() {
    TestMap::heroesExist = false;
    engine::Director::getInstance()->reset();
    engine::FileUtils::getInstance()->setAssetRoot(savedRoot_);
    GameTest::TearDown();
}

// Returns null if the map or the HUD cannot be made. The map is bound to the HUD, and level and
// difficulty are set, before initGameOption and before the scene runs.
TestMap* BattleTest::startBattle(LevelData data, int difficulty, std::vector<engine::Vec2> flags,
                                 unsigned runningFlags) {
    scene = engine::Scene::create();
    // The chosen hero's pictures come before the HUD, as in the battle scene.
    BaseMap::loadChosenHeroArt();
    hud = PlayerStateMenu::create();
    map = TestMap::create(std::move(data), kLevel, difficulty, std::move(flags), runningFlags);
    if (!map || !hud) return nullptr;
    map->bindPlayerStateMenu(hud);
    hud->setLevel(kLevel);
    hud->setDifficult(difficulty);
    hud->initGameOption();
    scene->addChild(map);
    scene->addChild(hud);
    runScene(scene);
    return map;
}

// The limit becomes a whole number of frames, rounded to the nearest: at 60 frames a second, 0.5 s
// is 30 frames. The condition is tested before the first step, so one that already holds returns
// 0. A result near the limit may mean a timeout, so callers should check the condition itself.
float BattleTest::stepUntil(const std::function<bool()>& done, float limit) {
    int frames = 0;
    const int maxFrames = static_cast<int>(limit / kDt + 0.5f);
    while (!done() && frames < maxFrames) {
        step();
        ++frames;
    }
    return static_cast<float>(frames) * kDt;
}

void BattleTest::tapFlag(size_t index) {
    const engine::Vec2 p = map->getWaveFlags().at(index)->convertToWorldSpace(engine::Vec2(0, 0));
    tap(p.x, p.y);
}

void BattleTest::killAll() {
    map->liveMonsters()->clear();
}

size_t BattleTest::liveMonsters() const {
    return map->liveMonsters()->size();
}

namespace {
// Looks at direct children and returns the first match; a null parent gives null, so the finders
// work before a HUD exists.
template <typename T> T* childOfClass(const engine::Node* parent) {
    if (!parent) return nullptr;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
    }
    return nullptr;
}
} // namespace

Victory* BattleTest::findVictory() const {
    return childOfClass<Victory>(hud);
}

Failure* BattleTest::findFailure() const {
    return childOfClass<Failure>(hud);
}

} // namespace battle_test
