#pragma once
// A reinforcement soldier of the hero's squad that stays where it was made, fighting as a reinforcement
// soldier without a bow.
#include "units/ReinforceSoldier2.h"

class SkillReinforce2 : public ReinforceSoldier2 {
public:
    static SkillReinforce2* createReinforceSoldier(engine::Vec2 p);

protected:
    SkillReinforce2() = default;
};
