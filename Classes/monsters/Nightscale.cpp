/*
 * Makes Nightscales, whose statistics come from row 22 of the roster.
 */
#include "monsters/Nightscale.h"

Nightscale* Nightscale::createMonster(MonsterPath path) {
    return createFromRoster<Nightscale>(std::move(path));
}

bool Nightscale::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
