/*
 * Runs a button's recharge and swaps a spell's picture between two looks. restartRecharge clears
 * the ready flag and schedules stepRecharge, which lowers the timer until it stops itself and sets
 * the flag. setLooks must come before the show methods, which read its frame names.
 */
#include "hud/SpellButton.h"

#include <algorithm>
#include <new>

#include "engine/base/Autorelease.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

SpellButton* SpellButton::create(engine::Sprite* picture, engine::ProgressTimer* timer, float rate, bool ready) {
    return engine::autoreleased(new (std::nothrow) SpellButton(), &SpellButton::initWith, picture, timer, rate, ready);
}

bool SpellButton::initWith(engine::Sprite* pictureSprite, engine::ProgressTimer* timerNode, float rechargeRate,
                           bool readyNow) {
    if (!Node::init() || !pictureSprite || !timerNode) return false;
    picture = pictureSprite;
    timer = timerNode;
    rate = rechargeRate;
    ready = readyNow;
    return true;
}

void SpellButton::setLooks(const char* idle, const char* armed) {
    idleFrame = idle;
    armedFrame = armed;
}

void SpellButton::restartRecharge() {
    ready = false;
    elapsed = 0;
    if (engine::ProgressTimer* shown = timer.get()) shown->setPercentage(100);
    // Dropping a step still running keeps a restart in mid-recharge from scheduling it twice.
    unschedule(&SpellButton::stepRecharge);
    schedule(&SpellButton::stepRecharge);
}

void SpellButton::stepRecharge(float dt) {
    elapsed += dt;
    // Worked from the total time, not from the last percentage: at 2.5 points a second, 10 s leave
    // 75.
    const double left = 100.0 - rate * elapsed;
    if (engine::ProgressTimer* shown = timer.get()) shown->setPercentage(static_cast<float>(std::max(0.0, left)));
    // Summed steps can stop a hair short of the full time; this margin spares an extra frame.
    if (left > 1e-3) return;
    unschedule(&SpellButton::stepRecharge);
    ready = true;
}

bool SpellButton::isArmed() const {
    const engine::Sprite* shown = picture.get();
    // The picture's name is the armed state itself; a picture already gone counts as not armed.
    return shown && shown->getName() == kArmedName;
}

void SpellButton::showArmed() {
    if (engine::Sprite* shown = picture.get()) {
        shown->setSpriteFrame(armedFrame);
        shown->setName(kArmedName);
    }
}

void SpellButton::showIdle() {
    if (engine::Sprite* shown = picture.get()) {
        shown->setSpriteFrame(idleFrame);
        shown->setName(kIdleName);
    }
}
