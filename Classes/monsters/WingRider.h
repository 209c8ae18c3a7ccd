#pragma once
// A jungle wing rider: flies, so soldiers and heroes never engage it.
#include "monsters/BaseMonster.h"

class WingRider : public BaseMonster {
public:
    static constexpr int kWaveCode = 17;

    static WingRider* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    WingRider() = default;
};
