/*
 * Gives the thrown ice bomb its picture and its burst, and freezes the monsters found around the
 * bomb's own position at the moment the effect is applied.
 */
#include "projectiles/Freeze.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "monsters/BaseMonster.h"
#include "projectiles/SpellEffects.h"

Freeze* Freeze::create() {
    return engine::autoreleased(new (std::nothrow) Freeze(), &Freeze::init);
}

bool Freeze::init() {
    return initWithPicture("small_freeze_bomb.png", "freeze_explosion");
}

void Freeze::applyEffect() {
    for (const auto& monster :
         spell_effects::monstersNear(getTargets(), getPosition(), kReach, spell_effects::Reach::Exclusive, false))
        monster->frozen();
}
