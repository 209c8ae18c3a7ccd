/*
 * Shows a lava picture that fades out and then leaves the scene. create keeps it hidden; shoot
 * reveals it, sizes the lava and starts the fades.
 */
#include "units/StompEffect.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"

StompEffect* StompEffect::create() {
    return engine::autoreleased(new (std::nothrow) StompEffect(), &StompEffect::init);
}

bool StompEffect::init() {
    if (!Sprite::init()) return false;
    lavaSprite = engine::Sprite::createWithSpriteFrameName("EarthquakeTower_Lava2.png");
    if (lavaSprite) addChild(lavaSprite);
    setVisible(false);
    return true;
}

void StompEffect::shoot(int scale) {
    setVisible(true);
    if (lavaSprite) {
        lavaSprite->setScale(static_cast<float>(scale));
        lavaSprite->runAction(engine::FadeOut::create(kFadeTime));
    }
    // This node sets no picture of its own, so its fade acts as the timer that removes it just as
    // the lava's fade ends.
    runAction(engine::Sequence::create(engine::FadeOut::create(kFadeTime), engine::RemoveSelf::create()));
}
