#pragma once
// A fast flying saurian: soldiers and heroes never engage it.
#include "monsters/BaseMonster.h"

class Quetzal : public BaseMonster {
public:
    static constexpr int kWaveCode = 23;

    static Quetzal* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Quetzal() = default;
};
