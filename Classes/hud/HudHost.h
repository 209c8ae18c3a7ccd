#pragma once
// What the battle HUD asks of the battle it is bound to (the spell buttons, the hero portrait and skill, the
// backpack): the battle map implements it. The HUD holds it weakly, so it reads as null once the battle is gone.
#include "hud/TouchMode.h"

class BaseHero;

class HudHost {
public:
    virtual ~HudHost() = default;
    // Arms a move order for the battle's hero: the next tap on the map sends it there.
    virtual void orderHeroMove() = 0;
    // Takes back an armed move order.
    virtual void cancelHeroMove() {}
    // Ends every armed one-shot touch mode (spells, reinforcements, rally placement).
    virtual void disarmTouchModes() = 0;
    // Arms one spell or throw: the next touch on the map casts or throws it.
    virtual void armTouchMode(TouchMode mode) = 0;
    // The hero this battle placed; null in a level without one, or once it is gone.
    virtual BaseHero* getBattleHero() const = 0;
    // What a backpack item (Backpack::kNuclearBomb to kGolds) does to the battle when the HUD has shown it:
    // every live monster blasted or frozen, lives or gold given. The thrown items arm a touch mode instead.
    virtual void useItem(int item) = 0;
};
