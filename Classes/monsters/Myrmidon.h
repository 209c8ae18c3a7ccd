#pragma once
// A saurian myrmidon: tough and hard-hitting.
#include "monsters/BaseMonster.h"

class Myrmidon : public BaseMonster {
public:
    static constexpr int kWaveCode = 21;

    static Myrmidon* createMonster(MonsterPath path);
    bool init() override;

private:
    friend class BaseMonster;
    Myrmidon() = default;
};
