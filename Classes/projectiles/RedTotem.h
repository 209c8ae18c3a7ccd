#pragma once
// The totem tower's red spirit totem: planted beside the target, it plays its rise and then takes 100 hit
// points, armour aside, from every targetable monster within 80; the monsters it kills explode.
#include "projectiles/Bullet.h"

class RedTotem : public Bullet {
public:
    static constexpr float kReach = 80.0f;
    static constexpr float kDamage = 100.0f;

    static RedTotem* create();
    bool init() override;

    // Plants the totem at `at` in its parent's space and starts it.
    void shoot(engine::Vec2 at);
    using Bullet::shoot;
    // The blast around the totem.
    void boom();
    void removeBullet() override;

protected:
    RedTotem() = default;
};
