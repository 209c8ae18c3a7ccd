/*
 * Turns each shooting tick into either a volley or a charge. With a target, shoot sends the fresh
 * bolt and all the stored ones to the same point; with none, it adds one bolt to the store. The
 * store holds references to bolts waiting in the spot's space, and a volley or a sale empties it.
 * A separate timer raises whirlwinds on the target that shoot last picked.
 */
#include "towers/ArchMageTower.h"

#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"
#include "monsters/BaseMonster.h"
#include "projectiles/ArchMageBolt.h"
#include "projectiles/Impact.h"
#include "projectiles/Twister.h"

namespace {
constexpr engine::Vec2 kChargeStart{-10, 50};
constexpr float kStorePlaceStep = 20.0f;
constexpr float kStoreMiddleY = 75.0f;
constexpr float kStoreSideY = 65.0f;

void play(engine::Sprite* sprite, const char* animation) {
    if (sprite) sprite->runAction(impact::playOnce(animation));
}
} // namespace

ArchMageTower* ArchMageTower::create() {
    return engine::autoreleased(new (std::nothrow) ArchMageTower(), &ArchMageTower::init);
}

bool ArchMageTower::init() {
    if (!initReadyLevel(kArchMage, &SoundManager::playArchmageReady)) return false;
    // Runs apart from the shooting timer, so a whirlwind neither delays a shot nor uses one up.
    schedule(&ArchMageTower::AtTwister, kTwisterPeriod);
    return true;
}

Bullet* ArchMageTower::MageTowerBullet() {
    return placeBolt(ArchMageBolt::create(), force);
}

engine::Vec2 ArchMageTower::storePlace(int place) {
    // Places 0, 1 and 2 lie at (-20, 65), (0, 75) and (20, 65), a shallow arch with the middle one
    // highest.
    return engine::Vec2((place - 1) * kStorePlaceStep, place == 1 ? kStoreMiddleY : kStoreSideY);
}

int ArchMageTower::storedCount() const {
    int count = 0;
    for (const auto& bolt : storedBolts)
        if (bolt) ++count;
    return count;
}

ArchMageBolt* ArchMageTower::storedBolt(int place) const {
    return place >= 0 && place < kStoreSize ? storedBolts[place].get() : nullptr;
}

void ArchMageTower::buildDelayBullet() {
    int place = 0;
    while (place < kStoreSize && storedBolts[place])
        ++place;
    if (place == kStoreSize) return;
    ArchMageBolt* bolt = ArchMageBolt::create();
    // Checked before the sound and the store change, so a bolt that could not be placed leaves its
    // place empty.
    if (!placeBolt(bolt, kStoredBoltDamage)) return;
    SoundManager::playArchmagePrecharge();
    play(shooter, "ArchMageGuy_up");
    bolt->setPosition(kChargeStart);
    bolt->runAction(engine::Sequence::create(engine::MoveTo::create(kChargeSeconds, storePlace(place)),
                                             engine::DelayTime::create(kChargeRestSeconds)));
    // Taken at the start of the climb, so the place counts as filled while the bolt is still
    // rising.
    storedBolts[place] = bolt;
}

void ArchMageTower::shoot(float) {
    checkNearestMonster();
    BaseMonster* target = getNearestMonster();
    engine::Node* spot = getParent();
    if (!spot) return;
    if (!target) {
        buildDelayBullet();
        return;
    }
    // A target without hit points gets no shot, and no bolt is charged on that tick either.
    if (target->getCurrHp() <= 0) return;
    SoundManager::playArchmageShot();
    Bullet* fresh = MageTowerBullet();
    // Both positions are taken in the map's space; the difference is the target's place in the
    // spot's space, where the bolts move.
    const engine::Vec2 aim = target->body->getPosition() - spot->getPosition();
    play(shooter, aim.y > 0 ? "ArchMageGuy_down" : "ArchMageGuy_up");
    auto send = [aim](Bullet* bolt) {
        // A stored bolt may still be on its way up; the shot takes over from there.
        bolt->stopAllActions();
        bolt->setBulletAction(engine::Spawn::create(engine::MoveTo::create(kFlightSeconds, aim)));
        bolt->shoot();
    };
    for (auto& stored : storedBolts) {
        // A stored bolt that has lost its parent is not fired, but its place is freed all the
        // same.
        if (stored && stored->getParent()) send(stored.get());
        stored = nullptr;
    }
    if (fresh) send(fresh);
}

void ArchMageTower::AtTwister(float) {
    // No search of its own: the target of the last shot, if it still lives.
    BaseMonster* target = getNearestMonster();
    engine::Node* spot = getParent();
    if (!target || target->getCurrHp() <= 0 || !spot) return;
    Twister* twister = Twister::create();
    if (!twister) return;
    twister->setPosition(target->body->getPosition() - spot->getPosition());
    twister->setTargets(liveMonsters());
    // The spot as parent matters: the whirlwind measures its follow reach from its parent's
    // position.
    spot->addChild(twister, kTwisterZ);
    twister->round();
    // Setting this after round is early enough, as the damage is read only at a strike, and
    // strikes begin after the opening.
    twister->setMaxForce(kTwisterDamage);
}

void ArchMageTower::sellTower() {
    for (auto& stored : storedBolts) {
        // Dropping the reference alone would leave a waiting bolt hanging under its parent, so it
        // is detached first.
        if (stored) stored->removeFromParentAndCleanup(true);
        stored = nullptr;
    }
    BaseMageTower::sellTower();
}
