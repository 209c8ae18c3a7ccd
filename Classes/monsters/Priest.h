/*
 * Declares a kind that adds no behaviour; code 14 selects its statistics and frames.
 */
#pragma once
// A jungle shaman priest.
#include "monsters/BaseMonster.h"

class Priest : public BaseMonster {
public:
    static constexpr int kWaveCode = 14;

    static Priest* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Priest() = default;
};
