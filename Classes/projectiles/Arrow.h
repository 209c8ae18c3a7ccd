#pragma once
// The archers' arrow: flies the curve its tower gives it and strikes the first monster it comes down on,
// less a hundredth of that monster's armour; a miss stays on the ground as a fading decal.
#include "projectiles/Bullet.h"

class Arrow : public Bullet {
public:
    // The share of a monster's armour that an arrow's damage loses.
    static constexpr float kArmourFactor = 0.01f;

    static Arrow* create();
    bool init() override;

    void shoot() override;
    void removeBullet() override;

protected:
    Arrow() = default;
};
