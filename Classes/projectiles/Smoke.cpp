/*
 * Plays a given animation on the node itself and removes the node afterwards.
 */
#include "projectiles/Smoke.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"

Smoke* Smoke::create() {
    return engine::autoreleased(new (std::nothrow) Smoke(), &Smoke::init);
}

bool Smoke::init() {
    // Goes straight to the sprite's init, passing over Bullet::init.
    return engine::Sprite::init();
}

// `delay` is extra time after the animation ends; no opacity fade is run here.
void Smoke::fadeSmoke(engine::FiniteTimeAction* animation, float delay) {
    runAction(engine::Sequence::create(animation, engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this] { remove(); })));
}

void Smoke::remove() {
    removeFromParentAndCleanup(true);
}
