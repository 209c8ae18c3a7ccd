#pragma once
// The totem tower's violet spirit totem: planted beside the target, it slows every targetable monster within
// 50 by 10 for 3 s at once, then plays its rise and goes.
#include "projectiles/Bullet.h"

class VioletTotem : public Bullet {
public:
    static constexpr float kReach = 50.0f;
    static constexpr float kSlowSeconds = 3.0f;
    static constexpr float kSlowAmount = 10.0f;

    static VioletTotem* create();
    bool init() override;

    // Plants the totem at `at` in its parent's space and starts it.
    void shoot(engine::Vec2 at);
    using Bullet::shoot;
    // The slow around the totem.
    void boom();
    void removeBullet() override;

protected:
    VioletTotem() = default;
};
