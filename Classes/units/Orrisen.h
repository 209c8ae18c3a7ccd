#pragma once
// The archer whose Fireblast strikes every live monster within 100 of him for 15.
#include "units/BlastHero.h"

class Orrisen : public BlastHero {
    friend class BaseHero;

public:
    static Orrisen* createOrrisen(engine::Vec2 p);

protected:
    Orrisen() = default;
    std::string skillAnimation() const override { return "Orrisen_skill1"; }
    bool keepsSkillPose() const override { return true; }
};
