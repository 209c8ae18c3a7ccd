#pragma once
// The artillery line's base: a picture of six layers (base, two gunners, barrel, smoke, glow), and the cycle
// of one shot every 3 s: a loaded tower fires one bomb in a high arc at the nearest monster in range, and the
// left gunner reloads it 1 s later. The animations of a level are named by its prefix, kept as the node's
// name ("level1_Artillery_" to "level3_Artillery_").
#include "towers/BaseTower.h"

class Bullet;

class BaseArtilleryTower : public BaseTower {
public:
    // The period when the catalogue has none.
    static constexpr float kShotPeriod = 3.0f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kReloadSeconds = 1.0f;
    static constexpr float kArcHeight = 200.0f;
    // Where a bomb leaves from, in the spot's space.
    static constexpr float kBombStartY = 30.0f;

    // Makes the next bomb on the spot; the base makes one of the tower's level.
    virtual Bullet* ArtilleryTowerBullet();
    // The shot clock: fires when loaded and a living target is in range.
    virtual void shoot(float dt);

    void fireAnimation();
    // Sends a bomb at `target` (spot space) and starts the reload.
    void fire(engine::Vec2 target);
    // The reload: the left gunner throws the next bomb in and the tower is loaded again.
    void filledAnimation();

    bool isLoaded() const { return loaded; }
    engine::Sprite* getTowerBaseSprite() const { return towerBaseSprite; }
    engine::Sprite* getLeftShooterSprite() const { return leftShooterSprite; }

protected:
    BaseArtilleryTower() = default;

    void addTerrain();
    // The pictures and the animation prefix of `towerLevel`; the tower is loaded.
    void initTower(int towerLevel);
    // For a kind that is ready at once (initReadyLevel): the ground and the pictures of its level.
    void buildLevelLook() override;
    void startShooting() override;
    // One play of the animation named by the prefix and `part` on `sprite`.
    void play(engine::Sprite* sprite, const char* part);

    engine::Sprite* towerBaseSprite = nullptr;
    engine::Sprite* leftShooterSprite = nullptr;
    engine::Sprite* rightShooterSprite = nullptr;
    engine::Sprite* layer6Sprite = nullptr;
    engine::Sprite* barrelSprite = nullptr;
    engine::Sprite* smokeSprite = nullptr;
    bool loaded = false;
};
