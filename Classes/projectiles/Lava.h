#pragma once
// The earthquake tower's lava splash, shown on every third quake: the pool appears and fades out in 1 s.
#include "projectiles/Bullet.h"

class Lava : public Bullet {
public:
    static constexpr float kFadeSeconds = 1.0f;

    static Lava* create();
    bool init() override;

    // Shows the pool at full opacity and fades it out; hidden again at the end.
    void shoot() override;

protected:
    Lava() = default;
};
