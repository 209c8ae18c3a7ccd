#include "projectiles/Freeze.h"

#include <new>

#include "monsters/BaseMonster.h"
#include "projectiles/SpellEffects.h"

Freeze* Freeze::create() {
    auto* freeze = new (std::nothrow) Freeze();
    if (freeze && freeze->init()) {
        freeze->autorelease();
        return freeze;
    }
    delete freeze;
    return nullptr;
}

bool Freeze::init() {
    return initWithPicture("small_freeze_bomb.png", "freeze_explosion");
}

void Freeze::applyEffect() {
    for (const auto& monster :
         spell_effects::monstersNear(getPosition(), kReach, spell_effects::Reach::Exclusive, false))
        monster->frozen();
}
