#pragma once
// The desert's cheapest foot soldier: weak, slow, in great numbers.
#include "monsters/BaseMonster.h"

class Thug : public BaseMonster {
public:
    static constexpr int kWaveCode = 0;

    static Thug* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Thug() = default;
};
