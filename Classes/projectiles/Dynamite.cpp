/*
 * Gives the thrown bomb its picture and explosion, and an effect that shakes and sounds even when
 * nobody is in reach. The blast is centred on the item's own position, with no parent offset
 * added.
 */
#include "projectiles/Dynamite.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"
#include "monsters/BaseMonster.h"
#include "projectiles/SpellEffects.h"

Dynamite* Dynamite::create() {
    return engine::autoreleased(new (std::nothrow) Dynamite(), &Dynamite::init);
}

bool Dynamite::init() {
    return initWithPicture("dynamite.png", "bomb");
}

void Dynamite::applyEffect() {
    spell_effects::vibrate(kVibration);
    SoundManager::playBomb();
    for (const auto& monster :
         spell_effects::monstersNear(getTargets(), getPosition(), kReach, spell_effects::Reach::Exclusive, false))
        monster->takeHit(spell_effects::blastHit(kDamage, false));
}
