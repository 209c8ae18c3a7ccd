/*
 * Makes Priests, whose statistics come from row 14 of the roster.
 */
#include "monsters/Priest.h"

Priest* Priest::createMonster(MonsterPath path) {
    return createFromRoster<Priest>(std::move(path));
}

bool Priest::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
