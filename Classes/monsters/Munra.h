/*
 * Declares a kind without behaviour of its own; code 9 selects its statistics and frames.
 */
#pragma once
// A slow, durable desert mummy.
#include "monsters/BaseMonster.h"

class Munra : public BaseMonster {
public:
    static constexpr int kWaveCode = 9;

    static Munra* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Munra() = default;
};
