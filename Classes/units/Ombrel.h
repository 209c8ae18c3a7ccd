#pragma once
// A prototype hero drawn with the death knight's art: five levels, one blow every tick, no skill.
#include "units/BaseHero.h"

class Ombrel : public BaseHero {
    friend class BaseHero;

public:
    static Ombrel* createOmbrel(engine::Vec2 p);

protected:
    Ombrel() = default;
};
