/*
 * Builds the monster with the stats of roster row 12.
 */
#include "monsters/Gorilla.h"

Gorilla* Gorilla::createMonster(MonsterPath path) {
    return createFromRoster<Gorilla>(std::move(path));
}

bool Gorilla::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
