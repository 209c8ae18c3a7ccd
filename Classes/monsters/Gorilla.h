#pragma once
// A jungle gorilla: huge hit points and a heavy blow.
#include "monsters/BaseMonster.h"

class Gorilla : public BaseMonster {
public:
    static constexpr int kWaveCode = 12;

    static Gorilla* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Gorilla() = default;
};
