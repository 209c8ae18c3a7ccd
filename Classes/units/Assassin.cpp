/*
 * Runs a three-step combo kept in comboStep: each strike picks the state and damage by the current
 * step, then stores the next one, so the order is 0, 1, 2 and back to 0, one step per call.
 */
#include "units/Assassin.h"

#include "units/SoldierStats.h"

Assassin::Assassin() : EliteSoldier(kAssassinRow) {}

Assassin* Assassin::createAssassin(engine::Vec2 rally) {
    return createElite<Assassin>(rally);
}

// The assassin turns neither itself nor the monster.
BaseSoldier::Blow Assassin::strike(BaseMonster&, bool) {
    Blow blow;
    switch (comboStep) {
    case 0:
        setState(kSoldierFighting);
        blow.damage = force;
        comboStep = 1;
        break;
    case 1:
        setState(kSoldierSkill2);
        blow.damage = force;
        blow.monsterStrikes = false;
        comboStep = 2;
        break;
    default:
        setState(kSoldierSkill1);
        blow.damage = force + row->strongBlowBonus;
        comboStep = 0;
        break;
    }
    return blow;
}
