/*
 * Slows the monsters in reach a single time and then only lingers as a picture; a monster that
 * walks in later is not slowed.
 */
#include "projectiles/Shit.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "monsters/BaseMonster.h"
#include "projectiles/Impact.h"

Shit* Shit::create() {
    return engine::autoreleased(new (std::nothrow) Shit(), &Shit::init);
}

bool Shit::init() {
    if (!Bullet::init()) return false;
    setPicture("Mecha_Shit.png");
    return true;
}

void Shit::shoot() {
    // Monsters already slowed keep their running slow (the monster ignores a second one).
    for (const auto& monster : impact::monstersWithin(getTargets(), mapPosition(), kReach))
        monster->slowRunSpeed(kSlowSeconds, kSlowAmount);
    // Called at once, yet the slick stays: removeBullet itself holds the delay and the fade.
    removeBullet();
}

void Shit::removeBullet() {
    // With no picture to run the wait and fade on, the node goes immediately.
    if (!sprite) {
        removeFromParentAndCleanup(true);
        return;
    }
    // Lying for 2 s and fading for 1 s, it leaves the map after 3 s.
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(kLieSeconds),
                                               engine::FadeOut::create(kFadeSeconds),
                                               engine::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
}
