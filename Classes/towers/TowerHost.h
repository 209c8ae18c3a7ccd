#pragma once
// What build spots, towers and their panels ask of the battle they stand on: the battle map implements it. A
// spot is a child of its host; a tower and its panels reach the host through their spot. Tests give a fake
// host.
class BaseTower;
class MonsterList;

namespace engine {
class Node;
}

class TowerHost {
public:
    virtual ~TowerHost() = default;

    // The node that holds the spots' panels, above the spots.
    virtual engine::Node* getPanelLayer() const = 0;
    // Puts a panel (already tagged and placed in map points) on the panel layer; false when it cannot.
    virtual bool addPanel(engine::Node* panel) = 0;
    // The tower information bar of a kind, and its removal.
    virtual void showTowerInfo(int towerType) = 0;
    virtual void removeTowerInfo() = 0;

    // The battle's live monsters, which the towers aim at and hand on to their shots.
    virtual MonsterList* liveMonsters() const = 0;
    // The mage-line towers standing in the battle: a tower joins when built and leaves when sold or replaced.
    virtual void addMageTower(BaseTower* tower) = 0;
    virtual void removeMageTower(BaseTower* tower) = 0;
    virtual int mageTowerCount() const = 0;

    // The host of a build spot: its parent, when that is a host; null otherwise.
    static TowerHost* of(const engine::Node* spot);
};
