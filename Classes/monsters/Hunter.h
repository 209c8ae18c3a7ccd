#pragma once
// A jungle hunter: quick and light.
#include "monsters/BaseMonster.h"

class Hunter : public BaseMonster {
public:
    static constexpr int kWaveCode = 13;

    static Hunter* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Hunter() = default;
};
