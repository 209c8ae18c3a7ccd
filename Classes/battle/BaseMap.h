#pragma once
// The battle map: one level's battlefield (map image, road mask, route and wave tables, touch layer, exit
// marker), its wave flags and hero, the battle clocks, wave release and group spawning, and the decision
// of victory or defeat. The level classes derive from it and add their own art and build spots.
#include <string>
#include <vector>

#include "battle/LevelData.h"
#include <new>

#include "battle/TouchLayerHost.h"
#include "engine/base/Autorelease.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Layer.h"
#include "hud/HudHost.h"
#include "monsters/MonsterHost.h"
#include "towers/TowerHost.h"
#include "units/HeroHost.h"
#include "units/SoldierHost.h"

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

class BaseTower;
class MonsterList;
struct HeroRow;
class PlayerStateMenu;
class TouchLayer;
class WaveFlag;
struct LevelMapRow;

class BaseMap : public engine::Layer,
                public MonsterHost,
                public TowerHost,
                public TouchLayerHost,
                public HudHost,
                public HeroHost,
                public SoldierHost {
public:
    // Z orders of the map's own children.
    static constexpr int kMapImageZ = 0;
    static constexpr int kWaveFlagZ = 20;
    static constexpr int kCaveOverlayZ = 30;
    static constexpr int kTouchLayerZ = 99;
    static constexpr int kHeroZ = 99;
    static constexpr float kWaveCheckInterval = 0.5f;
    static constexpr float kSpawnInterval = 1.0f;
    static constexpr float kFlagReturnDelay = 15.0f;

    // The outcome rules of a win, by play mode (0 campaign, 1 heroic, 2 iron).
    static int starValue(int mode, int lives);
    static int gemAward(int mode);
    // `gemTaken` is the play mode + 1 of the level's last gem award (0 none): a mode pays only once, and a
    // harder mode pays after an easier one.
    static bool isGemAwardPaid(int mode, int gemTaken);
    // Where the map layer goes so that a map larger than the window is centred and a smaller one ends at
    // the window's far edge, axis by axis.
    static engine::Vec2 mapPositionFor(const engine::Size& window, const engine::Size& map);

    ~BaseMap() override;

    virtual int getLevel() const { return level; }
    virtual void setLevel(int value) { level = value; }
    // Starts the group spawner of the wave just released; levels with a scripted wave override it.
    virtual void waveEvent();
    // The wave check, every 0.5 s: releases the next wave when a flag has filled up.
    virtual void addWaves(float dt);
    // One tick of the group spawner.
    virtual void addMonsters(float dt);
    // The level's decorations and build spots; the map has none of its own.
    virtual void addOrnament() {}
    virtual void addTerrains() {}
    // Places the hero saved in the slot at `home` (map coordinates), when that hero can be made.
    virtual void initHero(engine::Vec2 home);
    // The hero table's row of the hero the slot has chosen, or null.
    static const HeroRow* chosenHero();
    // That hero's pictures and animations; the battle scene loads them before the HUD draws its portrait
    // and the map places the hero.
    static void loadChosenHeroArt();

    // Builds the battlefield; false (logged) when the level's files cannot be played.
    bool initMap();
    void bindPlayerStateMenu(PlayerStateMenu* menu);
    engine::Sprite* getRoadSprite() const { return roadSprite; }
    // The per-frame HUD mirror of gold and lives, and the defeat check.
    void updateGoldAndLife();
    // One hidden wave flag per point, in order.
    void addWaveProgressBars(std::vector<engine::Vec2> points);
    // Restarts every flag's fill.
    void showWaveProgressBars(float dt);
    void victory();
    // What the monsters, spots, towers, panels, touch layer and HUD ask of the battle; the information bars
    // go to the HUD, the panels on the touch layer.
    void showMonsterInfo(BaseMonster* monster) override;
    engine::Node* getPanelLayer() const override;
    bool addPanel(engine::Node* panel) override;
    void showTowerInfo(int towerType) override;
    void removeTowerInfo() override;
    void closeInfoBars() override;
    void orderHeroMove() override;
    void heroSelected() override;
    void cancelHeroMove() override;
    void heroMoveGiven() override;
    void disarmTouchModes() override;
    void armTouchMode(TouchMode mode) override;
    void touchModeUsed(TouchMode mode) override;
    engine::Node* getRoadMask() const override;
    BaseHero* getBattleHero() const override;
    void useItem(int item) override;
    // The battle's own state, which its monsters, towers, soldiers, hero and spells reach through their hosts:
    // the live monsters and the mage-line towers standing.
    MonsterList* liveMonsters() const override { return monsterList.get(); }
    void addMageTower(BaseTower* tower) override;
    void removeMageTower(BaseTower* tower) override;
    int mageTowerCount() const override;
    // A soldier dropped on the road stands on the map itself: its points are map points.
    engine::Vec2 soldierPointToMap(engine::Vec2 local) const override { return local; }
    engine::Vec2 mapPointToSoldier(engine::Vec2 mapPoint) const override { return mapPoint; }

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void update(float dt) override;

    // Read access for the HUD, the level classes and tests.
    int getBattleDifficulty() const { return battleDifficulty; }
    int getCurrentWave() const { return currentWave; }
    int getWaveCount() const { return waveCount; }
    int getStartGold() const { return startGold; }
    int getStartLife() const { return startLife; }
    bool isWaveRunning() const { return waveRunning; }
    bool areAllWavesSpawned() const { return allWavesSpawned; }
    const WaveTable& getWaves() const { return waves; }
    const RouteTable& getPaths() const { return paths; }
    const engine::RefVector<WaveFlag>& getWaveFlags() const { return waveFlags; }
    TouchLayer* getTouchLayer() const { return touchLayer; }
    PlayerStateMenu* getPlayerStateMenu() const { return playerStateMenu.get(); }
    engine::Sprite* getMapSprite() const { return mapSprite; }
    engine::Sprite* getDefendFlag() const { return defendFlag; }
    engine::Node* getHero() const { return hero.get(); }
    // The level a restart builds: the class's own number, which differs from getLevel() for the last map.
    int getMapNumber() const { return mapNumber >= 0 ? mapNumber : level; }

protected:
    BaseMap();

    // Builds a level class's map: the common set-up of every level from its table row.
    template <typename T> static T* createLevel(int difficulty) {
        return engine::autoreleased(new (std::nothrow) T(), &T::initWithDifficulty, difficulty);
    }
    bool setUpLevel(const LevelMapRow& setUp, int difficulty);

    // Reads the wave file, then the route file, into the tables; false when the battle cannot be played.
    virtual bool loadLevelFiles();
    // The monster of one wave entry on a copy of its path, or null when the code makes none yet.
    virtual BaseMonster* createMonster(const GroupMonster& entry, const MonsterPath& path);
    // The hero of a row of the hero table, or null while that hero cannot be made.
    virtual engine::Node* createHero(const HeroRow& row, engine::Vec2 home);

    // Schedules the spawner for the current wave with a first delay.
    void scheduleSpawner(float firstDelay);
    int groupsInCurrentWave() const;
    void defeat();
    // Ends every armed one-shot touch mode and clears the touch layer (the battle is decided).
    void clearTouchLayer();
    bool onWaveFlagTouch(engine::Touch* touch, engine::Event* event, WaveFlag* flag);

    int level = 0;
    int mapNumber = -1;
    engine::WeakPtr<PlayerStateMenu> playerStateMenu;
    engine::Sprite* mapSprite = nullptr;
    engine::Sprite* defendFlag = nullptr;
    engine::Sprite* roadSprite = nullptr;
    TouchLayer* touchLayer = nullptr;
    bool allWavesSpawned = false;
    bool waveRunning = false;
    int battleDifficulty = 0;
    int currentWave = -1;
    int waveCount = 0;
    int startGold = 0;
    int startLife = 0;
    int groupIndex = 0;
    // Monsters this battle put on the map; a win with none records nothing.
    int monstersSpawned = 0;
    WaveTable waves;
    RouteTable paths;
    engine::Size winSize;
    engine::RefVector<WaveFlag> waveFlags;
    engine::RefPtr<MonsterList> monsterList;
    engine::RefVector<BaseTower> mageTowers;
    engine::WeakPtr<engine::Node> hero;
    // The clocks start once, when the battle scene's entry has finished.
    bool battleStarted = false;
    bool decided = false;
};
