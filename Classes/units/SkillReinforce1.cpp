#include "units/SkillReinforce1.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "units/BaseHero.h"

SkillReinforce1* SkillReinforce1::createReinforceSoldier(BaseHero* hero, engine::Vec2 p) {
    if (!hero) return nullptr;
    SkillReinforce1* soldier = engine::autoreleased(new (std::nothrow) SkillReinforce1(), &SkillReinforce1::init);
    if (!soldier) return nullptr;
    soldier->leader = hero;
    // A move the hero made before this soldier existed is not followed.
    soldier->seenMoves = hero->getMoveCount();
    soldier->setUp(p);
    return soldier;
}

void SkillReinforce1::update(float dt) {
    ReinforceSoldier1::update(dt);
    BaseHero* hero = leader.get();
    if (!hero || isDead() || hero->getMoveCount() == seenMoves) return;
    seenMoves = hero->getMoveCount();
    // The monster it held walks on rather than standing engaged with nobody.
    releaseMonster();
    runToLocation(hero->getRunTarget());
}
