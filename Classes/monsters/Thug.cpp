/*
 * Makes Thugs, whose statistics come from row 0 of the roster.
 */
#include "monsters/Thug.h"

Thug* Thug::createMonster(MonsterPath path) {
    return createFromRoster<Thug>(std::move(path));
}

bool Thug::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
