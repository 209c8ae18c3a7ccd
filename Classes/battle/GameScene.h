#pragma once
// The battle scene: the level's battle map with the battle HUD drawn above it. Made only by playGame.
#include "engine/scene/Scene.h"

class BaseMap;
class PlayerStateMenu;

class GameScene : public engine::Scene {
public:
    static constexpr int kFirstLevel = 0;
    static constexpr int kLastLevel = 16;

    // The battle of a level (0 to 16) in a play mode (0 campaign, 1 heroic, 2 iron), or null (logged)
    // when it cannot be built; the caller then stays where it is.
    static GameScene* playGame(int level, int difficulty);

    virtual bool initGame(int level, int difficulty);

    BaseMap* getMap() const { return map; }
    PlayerStateMenu* getMenu() const { return menu; }

protected:
    GameScene() = default;

    BaseMap* map = nullptr;
    PlayerStateMenu* menu = nullptr;
};
