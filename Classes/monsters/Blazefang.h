/*
 * Declares a monster whose wave code doubles as its row index in the roster's stats table.
 */
#pragma once
// The underground's basic saurian.
#include "monsters/BaseMonster.h"

class Blazefang : public BaseMonster {
public:
    static constexpr int kWaveCode = 18;

    static Blazefang* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Blazefang() = default;
};
