#pragma once
// The burning ground a meteor leaves with the upgrade that scorches the earth: every second for 5 s it
// burns each monster towers may target within 100 points, then fades out in 0.5 s dealing nothing.
#include "projectiles/Bullet.h"

class Remains : public Bullet {
public:
    static constexpr float kDPS = 5;
    static constexpr float kStrongDPS = 8;
    static constexpr float kReach = 100;
    static constexpr float kTick = 1.0f;
    static constexpr float kBurnTime = 5.0f;
    static constexpr float kFadeTime = 0.5f;

    static Remains* create();
    bool init() override;

    void shoot() override;
    void removeBullet() override;
    virtual float getDPS() const { return DPS; }
    virtual void setDPS(float value) { DPS = value; }
    void dealDamage(float dt);

protected:
    Remains() = default;

    float DPS = kDPS;
};
