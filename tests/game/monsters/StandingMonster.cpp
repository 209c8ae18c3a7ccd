/*
 * Builds a monster from the first roster row, replaces some of its numbers with the caller's and
 * returns it autoreleased, or null if initialisation fails.
 */
#include "tests/game/monsters/StandingMonster.h"

#include "monsters/MonsterRoster.h"

namespace monster_testing {

StandingMonster* StandingMonster::make(engine::Vec2 at, float hp, float armour, engine::Size box) {
    auto* monster = new StandingMonster();
    if (!monster->initWithStats(MonsterRoster::kRows[0])) {
        monster->release();
        return nullptr;
    }
    monster->applyStats(MonsterRoster::kRows[0]);
    // Set after applyStats so that the row's values do not overwrite them.
    monster->setMaxHp(hp);
    monster->setCurrHp(hp);
    monster->setArmor(armour);
    monster->body->setContentSize(box);
    monster->body->setPosition(at);
    monster->autorelease();
    return monster;
}

} // namespace monster_testing
