#pragma once
// The lancer whose Spear Thrust strikes every live monster within 100 of him for 15.
#include "units/BlastHero.h"

class Feyrand : public BlastHero {
    friend class BaseHero;

public:
    static Feyrand* createFeyrand(engine::Vec2 p);

protected:
    Feyrand() = default;
    std::string skillAnimation() const override { return "Feyrand_skill1"; }
};
