#include "projectiles/Dynamite.h"

#include <new>

#include "frame/SoundManager.h"
#include "monsters/BaseMonster.h"
#include "projectiles/SpellEffects.h"

Dynamite* Dynamite::create() {
    auto* dynamite = new (std::nothrow) Dynamite();
    if (dynamite && dynamite->init()) {
        dynamite->autorelease();
        return dynamite;
    }
    delete dynamite;
    return nullptr;
}

bool Dynamite::init() {
    return initWithPicture("dynamite.png", "bomb");
}

void Dynamite::applyEffect() {
    spell_effects::vibrate(kVibration);
    SoundManager::playBomb();
    for (const auto& monster :
         spell_effects::monstersNear(getPosition(), kReach, spell_effects::Reach::Exclusive, false))
        spell_effects::blast(monster.get(), kDamage, false);
}
