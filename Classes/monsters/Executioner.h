#pragma once
// The desert's huge executioner: very slow, very tough, deals no melee damage.
#include "monsters/BaseMonster.h"

class Executioner : public BaseMonster {
public:
    static constexpr int kWaveCode = 10;

    static Executioner* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Executioner() = default;
};
