#pragma once
// The desert's small flying wasp. It flies: soldiers and heroes never engage it, and it freezes in a block of flying
// ice.
#include "monsters/BaseMonster.h"

class WaspHornet : public BaseMonster {
public:
    static constexpr int kWaveCode = 5;

    static WaspHornet* createMonster(MonsterPath path);
    bool init() override;
    void frozen() override { freezeWith(kFlyingFreezeLook); }
    void refrozen(float) override { meltWith(kFlyingFreezeLook); }

private:
    friend class BaseMonster;
    WaspHornet() = default;
};
