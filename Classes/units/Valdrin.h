#pragma once
// The swordsman whose Saber Strike sends a blade wave 180 sideways in one second: every live monster it
// passes within 25 takes 40 once.
#include "units/BaseHero.h"

class Valdrin : public BaseHero {
    friend class BaseHero;

public:
    static constexpr int kWaveDamage = 40;
    static constexpr float kSkillTime = 2.0f;

    static Valdrin* createValdrin(engine::Vec2 p);

    bool skill() override;
    // Launches the wave from 50 right of the hero, the way he faces.
    void initBlast();

protected:
    Valdrin() = default;
};
