#pragma once
// A desert wolf: frail but fast.
#include "monsters/BaseMonster.h"

class Wolf : public BaseMonster {
public:
    static constexpr int kWaveCode = 2;

    static Wolf* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Wolf() = default;
};
