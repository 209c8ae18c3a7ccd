/*
 * Flies a blade effect sideways and hurts the monsters it comes near. shoot copies the list of
 * live monsters, then starts two things side by side: a repeating tick that runs dealDamage, and a
 * sequence that moves the node, calls finishDamage, fades and removes it. The tick shrinks the
 * copied list as monsters are struck or lost, which is what limits each to one hit.
 */
#include "units/ValdrinWave.h"

#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/Animation.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Autorelease.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/SoundManager.h"
#include "monsters/BaseMonster.h"
#include "monsters/Hit.h"
#include "monsters/MonsterList.h"
#include "units/BaseHero.h"
#include "units/HeroStats.h"

ValdrinWave* ValdrinWave::create() {
    return engine::autoreleased(new (std::nothrow) ValdrinWave(), &ValdrinWave::init);
}

bool ValdrinWave::init() {
    if (!Sprite::init()) return false;
    effectSprite = engine::Sprite::createWithSpriteFrameName("valdrin/standard/skill effect/skill_effect_001.png");
    if (effectSprite) addChild(effectSprite);
    setVisible(false);
    return true;
}

void ValdrinWave::shoot(MonsterList* live, int damage, BaseHero* hero, int direction) {
    shotDamage = damage;
    // A separate list, so erasing struck monsters leaves the battle's own list as it was.
    waveTargets = MonsterList::snapshotOf(live);
    liveList = live;
    owner = hero;
    setVisible(true);
    if (effectSprite) {
        if (engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation("Valdrin_skill1Effect"))
            effectSprite->runAction(engine::Animate::create(animation));
        effectSprite->setFlippedX(direction < 0);
    }
    // The wave covers 18 per tick (180 * 0.1), less than its reach of 25, so no stretch of its
    // path goes unchecked between ticks.
    schedule(&ValdrinWave::dealDamage, kTick, engine::Scheduler::kRepeatForever, kTick);
    // Damage ends with the move, before the fade, so a fading wave hurts nobody. The whole run
    // lasts 1.2 s to the right and 1.25 s to the left.
    runAction(engine::Sequence::create(
        engine::MoveBy::create(kTravelTime, engine::Vec2(kTravel * static_cast<float>(direction), 0)),
        engine::CallFunc::create([this] { finishDamage(); }), engine::FadeOut::create(direction > 0 ? 0.2f : 0.25f),
        engine::RemoveSelf::create()));
}

void ValdrinWave::dealDamage(float) {
    const engine::Vec2 at = getPosition();
    // The index advances only past monsters kept for a later tick; after an erase the next monster
    // sits at the same index.
    for (size_t i = 0; i < waveTargets.size();) {
        BaseMonster* monster = waveTargets.at(i);
        // A monster that died or left since the wave started is no target: no hit, no experience.
        const MonsterList* live = liveList.get();
        // If the live list itself is gone, every target is dropped unhurt.
        if (!monster->body || !monster->isAlive() || !live || !live->contains(monster)) {
            waveTargets.erase(i);
            continue;
        }
        if (at.distance(monster->body->getPosition()) > kReach) {
            ++i;
            continue;
        }
        SoundManager::playBomb();
        Hit hit;
        hit.damage = static_cast<float>(shotDamage);
        hit.kind = HitKind::Pure;
        hit.blast = true;
        // Read before the hit, so the experience doesn't depend on what a killing blow leaves
        // behind.
        const float maxHp = monster->getMaxHp();
        if (monster->takeHit(hit)) {
            // The hero is held weakly: if he is gone by now, the kill still counts but earns
            // nobody experience.
            if (BaseHero* hero = owner.get())
                hero->gainExp(static_cast<float>(hero_stats::kKillExpFactor * double(maxHp)));
        }
        // Struck monsters leave the list whether or not they died.
        waveTargets.erase(i);
    }
}

void ValdrinWave::finishDamage() {
    waveTargets.clear();
    unschedule(&ValdrinWave::dealDamage);
}
