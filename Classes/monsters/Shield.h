/*
 * Declares a kind with the Priest's fighting statistics but its own code and frames.
 */
#pragma once
// A jungle shield shaman.
#include "monsters/BaseMonster.h"

class Shield : public BaseMonster {
public:
    static constexpr int kWaveCode = 16;

    static Shield* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Shield() = default;
};
