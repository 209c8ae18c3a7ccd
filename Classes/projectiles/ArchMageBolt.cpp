/*
 * Builds the bolt with its glow already looping and picks the monster it strikes by overlap of
 * boxes on the map.
 */
#include "projectiles/ArchMageBolt.h"

#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Autorelease.h"
#include "engine/base/RefVector.h"
#include "monsters/BaseMonster.h"

ArchMageBolt* ArchMageBolt::create() {
    return engine::autoreleased(new (std::nothrow) ArchMageBolt(), &ArchMageBolt::init);
}

bool ArchMageBolt::init() {
    if (!initWithFrame("proy_archbolt_0001.png")) return false;
    round();
    return true;
}

// A missing sprite or animation leaves the bolt without a glow, and init still succeeds.
void ArchMageBolt::round() {
    engine::Animation* glow = engine::AnimationCache::getInstance()->getAnimation("proy_archbolt");
    // An animation without frames would loop in no time at all.
    if (!sprite || !glow || glow->getDuration() <= 0) return;
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(glow)));
}

// The order of the snapshot decides between several overlapping monsters, not their distance.
// Monsters without a body are passed over, and null means the bolt touches nobody yet.
BaseMonster* ArchMageBolt::monsterHit() const {
    const engine::Rect box = hitRect();
    // A copy: the kill changes the live list itself.
    const engine::RefVector<BaseMonster> monsters = targetSnapshot();
    for (BaseMonster* monster : monsters)
        if (monster->body && monster->body->getBoundingBox().intersectsRect(box)) return monster;
    return nullptr;
}
