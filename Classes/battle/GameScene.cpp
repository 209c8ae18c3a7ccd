/*
 * Builds a battle in two stages: playGame turns away a level without a factory, then initGame
 * makes the HUD, picks the map's factory by level number and joins the two. The HUD is made first
 * because the map is bound to it as soon as it exists. A missing HUD or map is logged and makes
 * initGame return false.
 */
#include "battle/GameScene.h"

#include <new>

#include "battle/Level0.h"
#include "battle/Level1.h"
#include "battle/Level10.h"
#include "battle/Level11.h"
#include "battle/Level12.h"
#include "battle/Level13.h"
#include "battle/Level14.h"
#include "battle/Level15.h"
#include "battle/Level16.h"
#include "battle/Level2.h"
#include "battle/Level3.h"
#include "battle/Level4.h"
#include "battle/Level5.h"
#include "battle/Level6.h"
#include "battle/Level7.h"
#include "battle/Level8.h"
#include "battle/Level9.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "frame/GameManager.h"
#include "hud/PlayerStateMenu.h"

namespace {

using LevelFactory = BaseMap* (*)(int difficulty);

// Gives the factories one signature: each createGame returns its own level type, so their pointers
// could not share an array.
template <typename T> BaseMap* makeLevel(int difficulty) {
    return T::createGame(difficulty);
}

// The level number is the index, so the order matters; the assert below checks only the count.
constexpr LevelFactory kLevelFactories[] = {
    makeLevel<Level0>,  makeLevel<Level1>,  makeLevel<Level2>,  makeLevel<Level3>,  makeLevel<Level4>,
    makeLevel<Level5>,  makeLevel<Level6>,  makeLevel<Level7>,  makeLevel<Level8>,  makeLevel<Level9>,
    makeLevel<Level10>, makeLevel<Level11>, makeLevel<Level12>, makeLevel<Level13>, makeLevel<Level14>,
    makeLevel<Level15>, makeLevel<Level16>,
};
static_assert(sizeof(kLevelFactories) / sizeof(kLevelFactories[0]) == GameScene::kLastLevel + 1,
              "one factory per level");

} // namespace

GameScene* GameScene::playGame(int level, int difficulty) {
    if (level < kFirstLevel || level > kLastLevel) {
        engine::Log::error("no battle map for level %d", level);
        return nullptr;
    }
    return engine::autoreleased(new (std::nothrow) GameScene(), &GameScene::initGame, level, difficulty);
}

bool GameScene::initGame(int level, int difficulty) {
    if (!Scene::init()) return false;
    // Loaded before the HUD is created, because the HUD draws the chosen hero from this sheet.
    BaseMap::loadChosenHeroArt();
    menu = PlayerStateMenu::create();
    if (!menu) {
        engine::Log::error("battle of level %d: the HUD could not be made", level);
        return false;
    }
    GameManager::getInstance()->currentLevel = level;
    map = kLevelFactories[level](difficulty);
    if (!map) {
        engine::Log::error("battle of level %d (mode %d): the map could not be built", level, difficulty);
        return false;
    }
    map->bindPlayerStateMenu(menu);
    menu->setLevel(level);
    menu->setDifficult(difficulty);
    menu->initGameOption();
    // Both children have z 0, so adding the HUD second is what draws it above the map.
    addChild(map, 0);
    addChild(menu, 0);
    return true;
}
