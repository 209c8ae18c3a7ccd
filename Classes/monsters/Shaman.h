/*
 * Declares a kind that differs from the Priest in code, kind number and frames alone.
 */
#pragma once
// A jungle magic shaman.
#include "monsters/BaseMonster.h"

class Shaman : public BaseMonster {
public:
    static constexpr int kWaveCode = 15;

    static Shaman* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Shaman() = default;
};
