/*
 * Builds the monster with the stats of roster row 11.
 */
#include "monsters/Canibal.h"

Canibal* Canibal::createMonster(MonsterPath path) {
    return createFromRoster<Canibal>(std::move(path));
}

bool Canibal::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
