/*
 * Keeps one hidden pool of lava that each call of shoot shows and fades again, so the same node
 * serves quake after quake.
 */
#include "projectiles/Lava.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"

namespace {
constexpr float kLavaScale = 2.0f;
constexpr float kLavaY = -20.0f;
constexpr unsigned char kOpaque = 255;
} // namespace

Lava* Lava::create() {
    return engine::autoreleased(new (std::nothrow) Lava(), &Lava::init);
}

bool Lava::init() {
    if (!Bullet::init()) return false;
    setPicture("EarthquakeTower_Lava.png");
    sprite->setScale(kLavaScale);
    sprite->setPosition(engine::Vec2(0, kLavaY));
    setVisible(false);
    return true;
}

void Lava::shoot() {
    // The picture fades, not the node, and each splash starts opaque again.
    setVisible(true);
    // A splash may start while the last one is still fading. Without this the old fade would go
    // on, and its closing step would hide the new pool too early.
    sprite->stopAllActions();
    sprite->setOpacity(kOpaque);
    sprite->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds),
                                               engine::CallFunc::create([this] { setVisible(false); })));
}
