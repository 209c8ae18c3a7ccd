#pragma once
// The artillery line's first specialisation: it shakes the ground instead of firing. Each quake damages and
// slows every targetable monster within 220 of its spot, every third quake pours lava for more damage, and
// when nothing is in range it sends a drill under a monster anywhere on the map. It can only be sold.
#include "towers/BaseTower.h"

class EarthquakeSmoke;
class Lava;

class EarthquakeTower : public BaseTower {
public:
    // The quake's reach from the spot, whatever the range: a monster exactly this far is shaken.
    static constexpr float kQuakeRadius = 220.0f;
    static constexpr int kQuakeDamage = 60;
    static constexpr int kLavaDamage = 100;
    static constexpr float kSlowSeconds = 2.0f;
    static constexpr float kSlowAmount = 5.0f;
    static constexpr int kLavaEvery = 3;
    static constexpr float kFastPeriod = 2.0f;

    static EarthquakeTower* create();
    bool init() override;

    // The tower's clock: a quake at a living target in range, else a drill.
    void shoot(float dt);
    // The damage of one quake around the spot.
    void attackMonsters(int damage);

    int getShotCount() const { return shotCount; }
    float getPeriod() const { return period; }
    engine::Sprite* getGlowSprite() const { return glowSprite; }
    engine::Sprite* getHitDecal() const { return hitDecal; }
    Lava* getLava() const { return lava; }
    EarthquakeSmoke* getEarthquakeSmoke() const { return earthquakeSmoke; }

protected:
    EarthquakeTower() = default;
    void addTerrain();
    void quake();
    void sendDrill();
    void showHitDecal();

    engine::Sprite* baseSprite = nullptr;
    engine::Sprite* towerSprite = nullptr;
    engine::Sprite* glowSprite = nullptr;
    EarthquakeSmoke* earthquakeSmoke = nullptr;
    Lava* lava = nullptr;
    engine::Sprite* hitDecal = nullptr;
    engine::Sprite* lightsSprite = nullptr;
    int shotCount = 0;
    bool fastReload = false;
    float period = 0;
};
