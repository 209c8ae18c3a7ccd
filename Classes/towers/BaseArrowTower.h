#pragma once
// The archer line's base: ground picture, tower picture with two archers that shoot in turn, and the shot
// that lobs one arrow on a curve at the nearest monster in range, at the period of the kind's catalogue row.
#include "towers/BaseTower.h"

class Bullet;

class BaseArrowTower : public BaseTower {
public:
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kArcHeight = 200.0f;

    // Makes the arrow of one shot on the spot, with the tower's damage; the specialisations throw their own.
    virtual Bullet* ArrowTowerBullet();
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
    // For a kind that is ready at once (initReadyLevel): the ground and the pictures of its level.
    void buildLevelLook() override;
    void startShooting() override;
    // Adds a freshly made arrow to the spot, turned up, with the damage.
    Bullet* placeArrow(Bullet* arrow, int damage);

    engine::Sprite* leftShooter = nullptr;
    engine::Sprite* rightShooter = nullptr;
    engine::Sprite* towerSprite = nullptr;
    int shooterTurn = 1;
    int shotCount = 0;
};
