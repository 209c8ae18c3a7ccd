/*
 * Builds the monster with the stats of roster row 20.
 */
#include "monsters/Elite.h"

Elite* Elite::createMonster(MonsterPath path) {
    return createFromRoster<Elite>(std::move(path));
}

bool Elite::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
