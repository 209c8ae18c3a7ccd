/*
 * Makes Shamans, whose statistics come from row 15 of the roster.
 */
#include "monsters/Shaman.h"

Shaman* Shaman::createMonster(MonsterPath path) {
    return createFromRoster<Shaman>(std::move(path));
}

bool Shaman::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
