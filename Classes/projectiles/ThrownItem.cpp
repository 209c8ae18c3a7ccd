/*
 * Runs the toss of a thrown item as one action on its picture, ending in the subclass's effect and
 * the removal.
 */
#include "projectiles/ThrownItem.h"

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/assets/AnimationCache.h"

bool ThrownItem::initWithPicture(const char* frame, const char* burstAnimation) {
    if (!Bullet::init()) return false;
    setPicture(frame);
    // Only the pointer is kept, so the name must outlive the item, as a string literal does.
    burst = burstAnimation;
    return true;
}

void ThrownItem::shoot(engine::Vec2 target) {
    setPosition(target);
    auto* animation = engine::Animate::create(engine::AnimationCache::getInstance()->getAnimation(burst));
    auto* hop = engine::Sequence::create(engine::MoveBy::create(kHopTime, engine::Vec2(0, kHop)),
                                         engine::MoveBy::create(kHopTime, engine::Vec2(0, -kHop)), animation,
                                         engine::CallFunc::create([this] { removeBullet(); }));
    // The spin lasts 2 * 0.5 = 1 s, just the two hops, and 1080 degrees brings the picture upright
    // for the burst.
    sprite->runAction(engine::Spawn::create(hop, engine::RotateBy::create(2 * kHopTime, kSpin)));
}

void ThrownItem::removeBullet() {
    // The effect comes first, while the item is still on the map.
    applyEffect();
    removeFromParentAndCleanup(true);
}
