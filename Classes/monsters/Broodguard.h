#pragma once
// A saurian brood guard: twice a blazefang's hit points.
#include "monsters/BaseMonster.h"

class Broodguard : public BaseMonster {
public:
    static constexpr int kWaveCode = 19;

    static Broodguard* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Broodguard() = default;
};
