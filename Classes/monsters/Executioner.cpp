/*
 * Builds the monster and fills its stats from roster row 10.
 */
#include "monsters/Executioner.h"

Executioner* Executioner::createMonster(MonsterPath path) {
    return createFromRoster<Executioner>(std::move(path));
}

bool Executioner::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
