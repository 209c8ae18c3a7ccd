/*
 * Shows one frame picture on a child sprite and pulses it by scaling the parent, which a repeating
 * timer drives.
 */
#include "frontend/RespirationSprite.h"

#include <new>

#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"

RespirationSprite* RespirationSprite::createRespirationSprite(const std::string& frameName) {
    return engine::autoreleased(new (std::nothrow) RespirationSprite(), &RespirationSprite::RespirationInit, frameName);
}

bool RespirationSprite::RespirationInit(const std::string& frameName) {
    if (!Sprite::init()) return false;
    setName("RespirationSprite");
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frameName);
    picture->setPosition(0, 0);
    addChild(picture);
    schedule(&RespirationSprite::startRespiration, kPeriod);
    return true;
}

// The two halves of 0.25 s add up to the timer's period of 0.5 s, so one breath is over, back at
// scale 1.0, when the next begins.
void RespirationSprite::startRespiration(float) {
    runAction(engine::Sequence::create(engine::ScaleTo::create(kPeriod / 2, 1.2f),
                                       engine::ScaleTo::create(kPeriod / 2, 1.0f)));
}
