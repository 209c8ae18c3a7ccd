/*
 * Gives the shared soldier code one set of picture and animation names, and a factory that returns
 * null when creation fails.
 */
#include "units/ReinforceSoldier1.h"

#include <new>

#include "engine/base/Autorelease.h"

const ReinforceSoldier::Look ReinforceSoldier1::kLook = {"reinforce_C0_0001.png", "reinforce1_run", "reinforce1_attack",
                                                         "reinforce1_archerAttack"};

ReinforceSoldier1* ReinforceSoldier1::createReinforceSoldier(engine::Vec2 p, const std::string& name) {
    auto* soldier = new (std::nothrow) ReinforceSoldier1();
    if (soldier) soldier->setName(name);
    soldier = engine::autoreleased(soldier, &ReinforceSoldier1::init);
    // Starts the soldier's search clock, so it comes after init.
    if (soldier) soldier->setUp(p);
    return soldier;
}

bool ReinforceSoldier1::init() {
    return initWithLook(kLook);
}
