#pragma once
// The archer line's base: ground picture, tower picture with two archers that shoot in turn, and the shot
// that lobs one arrow a second on a curve at the nearest monster in range.
#include "towers/BaseTower.h"

class Bullet;
struct ArcherStats;

class BaseArrowTower : public BaseTower {
public:
    static constexpr float kShotPeriod = 1.0f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kArcHeight = 200.0f;

    // Makes the arrow of one shot on the spot; null in the base.
    virtual Bullet* ArrowTowerBullet() { return nullptr; }
    // One shot at the nearest monster in range; nothing without a living target.
    virtual void shoot(float dt);

    engine::Sprite* getLeftShooter() const { return leftShooter; }
    engine::Sprite* getRightShooter() const { return rightShooter; }
    engine::Sprite* getTowerSprite() const { return towerSprite; }
    int getShooterTurn() const { return shooterTurn; }

protected:
    BaseArrowTower() = default;

    void addTerrain();
    void initTower(int towerLevel);
    // The whole set-up of a level that is ready at once (2 and 3): pictures, tap handling, numbers,
    // shooting, then `readySound`.
    bool initReadyLevel(int towerLevel, void (*readySound)());
    // Range from the star upgrades of the archers' column.
    void applyRange(const ArcherStats& stats);
    void startShooting();
    // Opens the upgrade-and-sell panel of levels 1 and 2; a locked upgrade shows the lock.
    void openUpgradePanel(bool canUpdate);
    // Adds a freshly made arrow to the spot, turned up, with the damage.
    Bullet* placeArrow(Bullet* arrow, int damage);

    engine::Sprite* leftShooter = nullptr;
    engine::Sprite* rightShooter = nullptr;
    engine::Sprite* towerSprite = nullptr;
    int shooterTurn = 1;
    int shotCount = 0;
};
