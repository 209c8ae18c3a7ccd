/*
 * Burns the ground around a fixed point on a repeating timer, while an action sequence on the
 * picture decides when the burning ends. shoot starts both, dealDamage is the timer's tick, and
 * removeBullet stops the timer before the fade.
 */
#include "projectiles/Remains.h"

#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "monsters/BaseMonster.h"
#include "projectiles/SpellEffects.h"

Remains* Remains::create() {
    return engine::autoreleased(new (std::nothrow) Remains(), &Remains::init);
}

bool Remains::init() {
    if (!Bullet::init()) return false;
    setPicture("standard/skill/1_001.png");
    return true;
}

void Remains::shoot() {
    schedule(&Remains::dealDamage, kTick);
    sprite->runAction(engine::Animate::create(engine::AnimationCache::getInstance()->getAnimation("Orrisen_skill1")));
    // Runs beside the animation, so the burn time does not depend on how long the animation lasts.
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(kBurnTime),
                                               engine::CallFunc::create([this] { removeBullet(); })));
}

void Remains::dealDamage(float) {
    ELOG("dealing damage");
    for (const auto& monster :
         spell_effects::monstersNear(getTargets(), mapPosition(), kReach, spell_effects::Reach::Inclusive, true)) {
        if (!monster->isAlive()) continue;
        Hit burn;
        // Read afresh at each tick, so setDPS also works on ground already burning.
        burn.damage = DPS;
        burn.kind = HitKind::Pure;
        monster->takeHit(burn);
    }
}

void Remains::removeBullet() {
    ELOG("remain gone");
    // Without this the ticks would go on through the half second of fading.
    unschedule(&Remains::dealDamage);
    sprite->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeTime),
                                               engine::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
}
