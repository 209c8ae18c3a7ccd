#pragma once
// The mage line's base: ground picture, tower picture with the mage on top, a place among the battle's mage
// towers once it is built and stands on its spot, and the shot that sends one magic bolt straight at the nearest
// monster in range every 2 s.
#include "towers/BaseTower.h"

class Bullet;

class BaseMageTower : public BaseTower {
public:
    // The period when the catalogue has none.
    static constexpr float kShotPeriod = 2.0f;
    static constexpr float kBoltFlightSeconds = 0.25f;
    // Where a bolt leaves from, in the spot's space.
    static constexpr float kBoltStartX = 10.0f;
    static constexpr float kBoltStartY = 45.0f;

    // Makes, places and returns the bolt of one shot; null in the base.
    virtual Bullet* MageTowerBullet() { return nullptr; }
    // One shot at the nearest monster in range; nothing without a living target.
    virtual void shoot(float dt);
    // Leaves the battle's mage towers, then the spot.
    void removeTower() override;
    void onEnter() override;

    engine::Sprite* getTowerSprite() const { return towerSprite; }
    engine::Sprite* getShooter() const { return shooter; }

protected:
    BaseMageTower() = default;

    void addTerrain();
    // The pictures of kind 1 to 3 (the levels), 4 (arch mage) or 5 (necromancer): the tower is built and
    // joins the battle's mage towers (at once when it stands on a spot, else when it is put on one).
    void initTower(int pictureKind);
    void joinMageTowers();
    // For a kind that is ready at once (initReadyLevel): the ground and the pictures of its level.
    void buildLevelLook() override;
    void startShooting() override;
    // Adds a freshly made bolt to the spot at the bolt's start, with the damage.
    Bullet* placeBolt(Bullet* bolt, int damage);

    engine::Sprite* towerSprite = nullptr;
    engine::Sprite* shooter = nullptr;
    bool built = false;
    // The battle that counts this tower among its mage towers.
    engine::WeakPtr<TowerHost> countedBy;
};
