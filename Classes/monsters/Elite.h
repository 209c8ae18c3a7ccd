#pragma once
// A saurian elite: tough and hard-hitting.
#include "monsters/BaseMonster.h"

class Elite : public BaseMonster {
public:
    static constexpr int kWaveCode = 20;

    static Elite* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Elite() = default;
};
