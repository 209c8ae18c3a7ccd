/*
 * Chooses the templar's blow for each exchange from a step counter that is kept between calls,
 * runs from 1 to 5 and wraps.
 */
#include "units/Templar.h"

#include "units/SoldierStats.h"

Templar::Templar() : EliteSoldier(kTemplarRow) {}

Templar* Templar::createTemplar(engine::Vec2 rally) {
    return createElite<Templar>(rally);
}

BaseSoldier::Blow Templar::strike(BaseMonster& monster, bool) {
    faceMonster(monster, checkDirectionForMonster());
    Blow blow;
    // A step of 0 would divide by zero in the switch, so a counter out of range restarts at 1.
    if (comboStep < 1 || comboStep > kLastComboStep) comboStep = 1;
    // Steps 2 and 4 are plain blows, 3 the heal, 1 and 5 strong blows.
    switch (kLastComboStep % comboStep) {
    // 5 % step gives 0, 1, 2, 1, 0 for steps 1 to 5.
    case 1:
        setState(kSoldierFighting);
        blow.damage = force;
        break;
    case 2:
        setState(kSoldierSkill2);
        blow.monsterStrikes = false;
        blow.healsSelf = true;
        break;
    default:
        setState(kSoldierSkill1);
        blow.damage = force + row->strongBlowBonus;
        break;
    }
    comboStep = comboStep >= kLastComboStep ? 1 : comboStep + 1;
    return blow;
}
