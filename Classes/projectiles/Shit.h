#pragma once
// The mech's oil slick: dropped at the mech's feet, it slows every targetable monster within 100 once, at the
// drop, then lies 2 s and fades out in 1 s.
#include "projectiles/Bullet.h"

class Shit : public Bullet {
public:
    static constexpr float kReach = 100.0f;
    static constexpr float kSlowSeconds = 3.0f;
    static constexpr float kSlowAmount = 15.0f;
    static constexpr float kLieSeconds = 2.0f;
    static constexpr float kFadeSeconds = 1.0f;

    static Shit* create();
    bool init() override;

    // Slows the monsters around it now, then lies and fades.
    void shoot() override;
    void removeBullet() override;

protected:
    Shit() = default;
};
