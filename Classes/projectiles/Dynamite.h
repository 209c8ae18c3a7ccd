#pragma once
// The thrown sphere bomb: when it explodes it shakes the device, plays the bomb sound and takes a flat
// 500 hit points (no armour) from every monster strictly within 50 points; one brought to 0 dies by blast.
#include "projectiles/ThrownItem.h"

class Dynamite : public ThrownItem {
public:
    static constexpr float kReach = 50;
    static constexpr float kDamage = 500;
    static constexpr float kVibration = 0.4f;

    static Dynamite* create();
    bool init() override;

protected:
    Dynamite() = default;
    void applyEffect() override;
};
