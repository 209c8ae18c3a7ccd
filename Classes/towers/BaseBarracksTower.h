#pragma once
// The barracks line: it does not shoot; it keeps three soldiers that block the road near its rally point,
// heals the idle ones and replaces the dead ones on its clock, and lets the player move their rally point.
// It is upgraded in place: levels 1 to 3, then the assassin (4) or templar (5) barracks, exchanging its
// soldiers.
#include "engine/base/RefVector.h"
#include "towers/BaseTower.h"
#include "units/SoldierHost.h"

class BaseSoldier;

class BaseBarracksTower : public BaseTower, public SoldierHost {
public:
    static constexpr int kSoldierCount = 3;
    static constexpr float kBuildSeconds = 0.5f;
    static constexpr float kHealInterval = 10.0f;
    static constexpr float kEspritDeCorpsHealInterval = 7.0f;
    static constexpr float kFirstHealDelay = 10.0f;
    static constexpr int kAssassinLevel = 4;
    static constexpr int kTemplarLevel = 5;

    static BaseBarracksTower* create();
    bool init() override;

    // Levels 1 to 3 in place; false at level 3 and above.
    bool updateTower() override;
    // The assassin and the templar barracks, from level 3; false (nothing changed) otherwise or when the new
    // soldiers cannot be made.
    bool update1() override;
    bool update2() override;
    void sellTower() override;
    // `mapPoint` is where the player put the flag: the soldiers gather around it.
    void setRallyPoint(engine::Vec2 mapPoint) override;

    engine::Vec2 soldierPointToMap(engine::Vec2 local) const override;
    engine::Vec2 mapPointToSoldier(engine::Vec2 mapPoint) const override;
    MonsterList* liveMonsters() const override { return BaseTower::liveMonsters(); }

    // The ground picture, also used by the mechs tower.
    void addTerrain();
    // One tick of the heal clock: idle soldiers are healed, dead ones replaced.
    void cureSoldiers(float dt);

    const engine::RefVector<BaseSoldier>& getSoldiers() const { return soldiers; }
    engine::Sprite* getBuildingSprite() const { return buildingSprite; }
    engine::Sprite* getDoorSprite() const { return doorSprite; }
    bool isUnderConstruction() const { return !buildingSprite; }

protected:
    BaseBarracksTower() = default;
    // A choice shows what it adds to the barracks' investment.
    int choicePrice(const TowerRow& choice) const override;

    void buildingAnimation();
    void buildingSmokeAnimation(float dt);
    void initTower();
    // A new soldier of the current level's class for `rally` (tower space), or null.
    BaseSoldier* makeSoldier(engine::Vec2 rally) const;
    // The assassins or the templars take the soldiers' places.
    bool specialise(int newLevel);
    void showLevelPictures();
    void openDoor();

    engine::Sprite* buildingSprite = nullptr;
    engine::Sprite* doorSprite = nullptr;
    // Never holds null; the soldiers are also the tower's children.
    engine::RefVector<BaseSoldier> soldiers;
};
