#pragma once
// The thrown ice bomb: when it bursts, every monster strictly within 100 points is frozen (also those
// towers cannot target).
#include "projectiles/ThrownItem.h"

class Freeze : public ThrownItem {
public:
    static constexpr float kReach = 100;

    static Freeze* create();
    bool init() override;

protected:
    Freeze() = default;
    void applyEffect() override;
};
