/*
 * Builds a radial clock with a picture and a highlight on top, then fills it from a repeating
 * half-second tick. A restart shows the flag and schedules the tick. The fill ends either when the
 * tick passes 100 or when it is stopped early, and both ways leave the clock at 100, hidden and
 * unscheduled.
 */
#include "battle/WaveFlag.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/scene/ProgressTimer.h"

WaveFlag* WaveFlag::createWaveFlag() {
    return engine::autoreleased(new (std::nothrow) WaveFlag(), &WaveFlag::WaveFlagInit);
}

bool WaveFlag::WaveFlagInit() {
    if (!Sprite::init()) return false;
    timer = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("waveFlag_0003.png"));
    timer->setType(engine::ProgressTimer::Type::Radial);
    const engine::Size size = timer->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    auto* picture = engine::Sprite::createWithSpriteFrameName("waveFlag_0001.png");
    picture->setPosition(centre);
    selectedSprite = engine::Sprite::createWithSpriteFrameName("waveFlag_selected.png");
    selectedSprite->setPosition(centre);
    timer->addChild(picture);
    timer->addChild(selectedSprite);
    // The highlight must start hidden, because setSelected only flips its visibility.
    selectedSprite->setVisible(false);
    addChild(timer);
    setScale(kScale);
    setVisible(false);
    isFilling = false;
    return true;
}

void WaveFlag::restartWaveFlag() {
    isFilling = true;
    setVisible(true);
    timer->setPercentage(0);
    fillValue = 0;
    // The first tick draws 0 and the 41st draws 100, so a fill lasts 41 x 0.5 = 20.5 s.
    schedule(&WaveFlag::startRespiration, kFillInterval);
}

void WaveFlag::startRespiration(float) {
    timer->setPercentage(fillValue);
    // Both halves take 0.25 s, so the pulse is back at kScale when the next tick is due.
    runAction(engine::Sequence::create(engine::ScaleTo::create(kFillInterval / 2, kPulseScale),
                                       engine::ScaleTo::create(kFillInterval / 2, kScale)));
    fillValue += kFillStep;
    if (fillValue > 100) {
        isFilling = false;
        setVisible(false);
        unschedule(&WaveFlag::startRespiration);
    }
}

void WaveFlag::stopRespiration() {
    timer->setPercentage(100);
    isFilling = false;
    setVisible(false);
    unschedule(&WaveFlag::startRespiration);
}

float WaveFlag::getWavePercentage() const {
    return timer->getPercentage();
}

// Changes the clock but not fillValue, so during a fill the next tick draws over it.
void WaveFlag::setWavePercentage(float percentage) {
    timer->setPercentage(percentage);
}

void WaveFlag::setSelected() {
    selectedSprite->setVisible(!selectedSprite->isVisible());
}

bool WaveFlag::isSelected() const {
    return selectedSprite->isVisible();
}

engine::Size WaveFlag::getTimerSize() const {
    return timer->getContentSize();
}
