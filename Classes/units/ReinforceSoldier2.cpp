/*
 * Pairs the second set of picture and animation names with a factory that names, initialises and
 * then sets up the soldier.
 */
#include "units/ReinforceSoldier2.h"

#include <new>

#include "engine/base/Autorelease.h"

const ReinforceSoldier::Look ReinforceSoldier2::kLook = {"reinforce_B0_0001.png", "reinforce2_run", "reinforce2_attack",
                                                         "reinforce2_archerAttack"};

ReinforceSoldier2* ReinforceSoldier2::createReinforceSoldier(engine::Vec2 p, const std::string& name) {
    auto* soldier = new (std::nothrow) ReinforceSoldier2();
    // The allocation does not throw but may give null, hence the check.
    if (soldier) soldier->setName(name);
    soldier = engine::autoreleased(soldier, &ReinforceSoldier2::init);
    if (soldier) soldier->setUp(p);
    return soldier;
}

bool ReinforceSoldier2::init() {
    return initWithLook(kLook);
}
