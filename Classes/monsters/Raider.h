#pragma once
// An armoured desert raider: tougher than a thug and lightly armoured.
#include "monsters/BaseMonster.h"

class Raider : public BaseMonster {
public:
    static constexpr int kWaveCode = 1;

    static Raider* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Raider() = default;
};
