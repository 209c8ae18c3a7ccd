#pragma once
// A prototype hero drawn with the assassin's art: five levels, one blow every tick, takes the monster's
// full blow, earns half the monster's gold as experience, no skill.
#include "units/BaseHero.h"

class Test : public BaseHero {
    friend class BaseHero;

public:
    static Test* createTest(engine::Vec2 p);

protected:
    Test() = default;
};
