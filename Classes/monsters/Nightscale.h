/*
 * Outside code obtains one through createMonster, because the constructor is private and opened to
 * BaseMonster.
 */
#pragma once
// A fast saurian nightscale.
#include "monsters/BaseMonster.h"

class Nightscale : public BaseMonster {
public:
    static constexpr int kWaveCode = 22;

    static Nightscale* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Nightscale() = default;
};
