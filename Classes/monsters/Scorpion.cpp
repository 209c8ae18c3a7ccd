/*
 * Makes Scorpions, whose statistics come from row 7 of the roster.
 */
#include "monsters/Scorpion.h"

Scorpion* Scorpion::createMonster(MonsterPath path) {
    return createFromRoster<Scorpion>(std::move(path));
}

bool Scorpion::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
