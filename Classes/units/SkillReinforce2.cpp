/*
 * Creates the soldier in two steps, init and then setUp with its point; a failed init gives null
 * and skips setUp.
 */
#include "units/SkillReinforce2.h"

#include <new>

#include "engine/base/Autorelease.h"

SkillReinforce2* SkillReinforce2::createReinforceSoldier(engine::Vec2 p) {
    SkillReinforce2* soldier = engine::autoreleased(new (std::nothrow) SkillReinforce2(), &SkillReinforce2::init);
    if (soldier) soldier->setUp(p);
    return soldier;
}
