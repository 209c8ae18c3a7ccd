#pragma once
// The base of every tower: kind, level, range, damage and prices; the search for the nearest monster in
// range; the tap handling that opens and closes the tower's panel; and the two ways a tower leaves its build
// spot, sale and replacement by the next tower. Each family fires on its own schedule.
#include <string>

#include "engine/base/WeakPtr.h"
#include "engine/scene/Sprite.h"
#include "towers/TowerCatalogue.h"
#include "towers/TowerType.h"

class BaseMonster;
class MonsterList;
class TowerHost;
class TowerRingPanel;

namespace murn {
class Terrain;
}

class BaseTower : public engine::Sprite {
public:
    // A tower stands at (0, heightOnSpot()) in its spot's space: this high unless its kind says otherwise.
    static constexpr float kOffsetOnSpot = 20.0f;
    // The tag of a tower's panel on the touch layer is the spot's tag plus this.
    static constexpr int kPanelTagOffset = 100;

    // Replaces the tower by its catalogue row's next level; true when it was replaced (false: there is no
    // next tower, or it could not be made, and nothing changed).
    virtual bool updateTower();
    // Shows the spot's picture again and removes the tower; the panel has already paid the refund.
    virtual void sellTower();
    // Takes the tower off its spot (sale and replacement alike).
    virtual void removeTower();

    virtual float heightOnSpot() const { return kOffsetOnSpot; }
    // Puts the tower on `spot` at its height there, with the spot's tag (the build ring, upgrades and test
    // set-ups all place towers this way).
    void standOn(murn::Terrain* spot);
    virtual TowerType getTowerType() const { return towerType; }
    virtual void setTowerType(TowerType type) { towerType = type; }
    virtual murn::Terrain* getMyTerrain() const;
    virtual void setMyTerrain(murn::Terrain* spot);
    virtual std::string getTowerName() const { return towerName; }
    virtual void setTowerName(std::string name) { towerName = std::move(name); }
    virtual int getLevel() const { return level; }
    virtual void setLevel(int value) { level = value; }
    virtual float getScope() const { return scope; }
    virtual void setScope(float value) { scope = value; }
    virtual float getNextScope() const { return nextScope; }
    virtual void setNextScope(float value) { nextScope = value; }
    virtual float getRate() const { return rate; }
    virtual void setRate(float value) { rate = value; }
    virtual int getForce() const { return force; }
    virtual void setForce(int value) { force = value; }
    virtual int getUpdateMoney() const { return updateMoney; }
    virtual void setUpdateMoney(int value) { updateMoney = value; }
    virtual int getBuildMoney() const { return buildMoney; }
    virtual void setBuildMoney(int value) { buildMoney = value; }

    virtual void showTowerInfo() {}
    // The two specialisations of a level-3 tower (its row's choices); true when the tower was replaced.
    virtual bool update1();
    virtual bool update2();
    virtual void setRallyPoint(engine::Vec2) {}
    // Writes the live monster nearest to the spot, strictly within range, that towers may target.
    virtual void checkNearestMonster();
    // Opens the panel of the tower's kind, as its catalogue row names it, on the touch layer: the next level
    // (locked while the map does not allow it), the two specialisations (each with its lock) or the sale, with
    // the rally flag for the kinds that have one.
    void showUpdateMenu();
    virtual void hideUpdateMenu();

    // From now on a tap on the ground picture opens or closes the tower's panel.
    void setListener();

    BaseMonster* getNearestMonster() const { return nearestMonster.get(); }
    bool isMenuShown() const { return menuShown; }
    void setMenuShown(bool shown) { menuShown = shown; }
    engine::Sprite* getTerrainSprite() const { return terrainSprite; }

protected:
    BaseTower() = default;
    bool init() override;

    // Kind, level, range, damage and prices from the kind's catalogue row, with the star upgrades.
    void takeNumbersOf(TowerType type);
    // The set-up of a shooting tower of kind `type`: its numbers, its look for its level, the listener on its
    // ground, its shots, and the kind's "ready" sound (none when null).
    bool initReadyLevel(TowerType type, void (*readySound)());
    // What a shooting line builds and starts in its own way for initReadyLevel.
    virtual void buildLevelLook() {}
    virtual void startShooting() {}
    // Puts `next` on this tower's spot in its place and removes this tower. Returns false and changes
    // nothing when `next` is null or this tower has no spot.
    bool replaceWith(BaseTower* next);
    // Replaces the tower by a new one of kind `type` (-1: none).
    bool replaceBy(int type);
    // The battle the tower stands in: the host of its spot; null outside a battle.
    TowerHost* getHost() const;
    // That battle's live monsters, which the tower aims at and hands on to its shots; null outside a battle.
    MonsterList* liveMonsters() const;
    // The panel of the kind's catalogue row, made but not yet attached; null when it cannot be made.
    TowerRingPanel* makePanel(const TowerRow& row) const;
    // The price a specialisation panel shows for `choice`: the tower's upgrade price, unless the line prices
    // its choices otherwise.
    virtual int choicePrice(const TowerRow& choice) const;
    // A touch ended on the ground picture (`onGround`) or elsewhere.
    void onTap(bool onGround);

    TowerType towerType = kArcherLvl1;
    engine::WeakPtr<murn::Terrain> myTerrain;
    std::string towerName;
    int level = 0;
    float scope = 0;
    float nextScope = 0;
    float rate = 0;
    int force = 0;
    int updateMoney = 0;
    int buildMoney = 0;
    bool menuShown = false;
    // Not owning: reads as null once the monster is gone.
    engine::WeakPtr<BaseMonster> nearestMonster;
    engine::Sprite* terrainSprite = nullptr;
};
