/*
 * Builds the monster and fills its stats from roster row 19.
 */
#include "monsters/Broodguard.h"

Broodguard* Broodguard::createMonster(MonsterPath path) {
    return createFromRoster<Broodguard>(std::move(path));
}

bool Broodguard::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
