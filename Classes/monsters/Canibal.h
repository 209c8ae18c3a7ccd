/*
 * Declares a monster whose wave code doubles as its row index in the roster's stats table.
 */
#pragma once
// The jungle's basic cannibal warrior.
#include "monsters/BaseMonster.h"

class Canibal : public BaseMonster {
public:
    static constexpr int kWaveCode = 11;

    static Canibal* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Canibal() = default;
};
