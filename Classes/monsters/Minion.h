#pragma once
// A boss's minion: an ordinary walker of 100 hit points from the boss's place on its side path; no blood,
// its own death animation whatever kills it, no decal.
#include "monsters/BaseMonster.h"

class Minion : public BaseMonster {
public:
    void getHurt() override {}
    void death() override { dieWithoutDecal(getName() + "death"); }
    void explosion() override { death(); }

protected:
    bool initMinion(const MonsterStats& stats) { return initWithStats(stats, false); }
};
