#pragma once
// One meteor of the meteor shower: falls 320 points in 0.5 s trailing smoke, then blasts every monster
// towers may target within its radius, plays its explosion and, with the upgrade that scorches the
// earth, leaves burning remains. It lives on the battle's touch layer.
#include "projectiles/Bullet.h"

class FireBall : public Bullet {
public:
    static constexpr int kBaseDamage = 500;
    static constexpr float kFallHeight = 320;
    static constexpr float kFallTime = 0.5f;
    static constexpr float kRadius = 50;
    static constexpr float kWideRadius = 80;
    static constexpr float kVibration = 0.4f;
    // The rows of the meteor column of the star upgrades.
    static constexpr int kBurningSkies = 0;
    static constexpr int kScorchedEarth = 1;
    static constexpr int kHellfire = 2;
    static constexpr int kConflagration = 3;
    static constexpr int kCataclysm = 4;

    // The strongest bought damage bonus (they do not add up) and the blast radius.
    static int damageBonus();
    static float blastRadius();

    static FireBall* create();
    bool init() override;

    // Starts the fall from `start` (the meteor is already on its parent).
    void shoot(engine::Vec2 start);
    void round();
    // One puff of the trail at the meteor's place; runs once per frame until the meteor goes.
    void smoke(float dt);
    // The landing: the blast, then the explosion and the remains.
    void removeBullet() override;
    void addRemains();

protected:
    FireBall() = default;
};
