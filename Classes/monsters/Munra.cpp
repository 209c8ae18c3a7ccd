/*
 * Makes Munras, whose statistics come from row 9 of the roster.
 */
#include "monsters/Munra.h"

Munra* Munra::createMonster(MonsterPath path) {
    return createFromRoster<Munra>(std::move(path));
}

bool Munra::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
