/*
 * Makes Wolves, whose statistics come from row 2 of the roster.
 */
#include "monsters/Wolf.h"

Wolf* Wolf::createMonster(MonsterPath path) {
    return createFromRoster<Wolf>(std::move(path));
}

bool Wolf::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
