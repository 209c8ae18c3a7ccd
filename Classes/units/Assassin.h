#pragma once
// The soldier of the assassin barracks: a plain blow, a spin that takes no blow back, and a strong blow, in
// turn; 5 gold for every exchange.
#include "units/EliteSoldier.h"

class Assassin : public EliteSoldier {
public:
    // An assassin whose rally point is `rally` (its tower's space), neither placed nor started: the tower
    // places it, may hand it a fight and then calls cheakState. Null when its set-up fails.
    static Assassin* createAssassin(engine::Vec2 rally);

protected:
    friend class EliteSoldier;
    Assassin();
    Blow strike(BaseMonster& monster, bool monsterHeld) override;
};
