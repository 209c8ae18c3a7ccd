/*
 * Sets up a soldier from a row of numbers and picture names and has it born at once: the birth
 * animation leads to the idle state while a repeating search for monsters is scheduled.
 */
#include "units/UndeadSoldier.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/scheduler/Scheduler.h"
#include "projectiles/Impact.h"

bool UndeadSoldier::initUndead(const UndeadRow& numbers, engine::Vec2 p) {
    if (!BaseSoldier::init()) return false;
    // Kept by address, not copied, so the row must outlive the soldier, as a static row does.
    row = &numbers;
    body = engine::Sprite::createWithSpriteFrameName(numbers.idleFrame);
    addChild(body);
    createAndSetHpBar();
    shownState = kSoldierCreated;
    setLocation(p);
    maxHp = currHp = numbers.maxHp;
    force = numbers.force;
    state = kSoldierCreated;
    // Comes last because birth reads the row and animates the body made above.
    birth(p);
    return true;
}

void UndeadSoldier::birth(engine::Vec2 p) {
    if (row->birthSound) row->birthSound();
    setPosition(p);
    scheduleUpdate();
    body->runAction(engine::Sequence::create(impact::playOnce(row->birth),
                                             engine::CallFunc::create([this] { setState(kSoldierIdle); })));
    // The first look comes one interval after the birth.
    schedule(&BaseSoldier::lookingForMonsters, kLookInterval, engine::Scheduler::kRepeatForever, caculateTime(p));
}

void UndeadSoldier::createAndSetHpBar() {
    buildHpBar(1.0f);
}

std::string UndeadSoldier::stateAnimation(SoldierState s) const {
    if (s == kSoldierRunning) return row->run;
    if (s == kSoldierFighting) return row->attack;
    // Other states have no animation here; idleFrame and deathAnimation supply theirs.
    return "";
}
