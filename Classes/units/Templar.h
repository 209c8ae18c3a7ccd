#pragma once
// The soldier of the templar barracks: a pattern of five exchanges, strong, plain, a full self-heal, plain,
// strong; 5 gold for every exchange.
#include "units/EliteSoldier.h"

class Templar : public EliteSoldier {
public:
    static constexpr int kLastComboStep = 5;

    // A templar whose rally point is `rally` (its tower's space), neither placed nor started (see Assassin).
    static Templar* createTemplar(engine::Vec2 rally);

protected:
    friend class EliteSoldier;
    Templar();
    Blow strike(BaseMonster& monster, bool monsterHeld) override;
};
