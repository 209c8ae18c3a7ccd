#pragma once
// Burrows while it walks: towers cannot target it and its life bar is hidden. It surfaces, targetable and
// with its life bar, only while a soldier or hero fights it.
#include "monsters/BaseMonster.h"

class Tremor : public BaseMonster {
public:
    static constexpr int kWaveCode = 8;

    static Tremor* createMonster(MonsterPath path);
    bool init() override;
    // The per-frame step: walking hides it, fighting shows it; idle, dead and held keep what they had.
    void update(float dt) override;

private:
    friend class BaseMonster;
    Tremor() = default;
};
