#pragma once
// The large flying wasp. It flies: soldiers and heroes never engage it, and it freezes in a block of flying ice.
#include "monsters/BaseMonster.h"

class WaspQueen : public BaseMonster {
public:
    static constexpr int kWaveCode = 6;

    static WaspQueen* createMonster(MonsterPath path);
    bool init() override;
    void frozen() override { freezeWith(kFlyingFreezeLook); }
    void refrozen(float) override { meltWith(kFlyingFreezeLook); }

private:
    friend class BaseMonster;
    WaspQueen() = default;
};
