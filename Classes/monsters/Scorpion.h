#pragma once
// A giant scorpion: heavily armoured and hard-hitting.
#include "monsters/BaseMonster.h"

class Scorpion : public BaseMonster {
public:
    static constexpr int kWaveCode = 7;

    static Scorpion* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Scorpion() = default;
};
