/*
 * Makes Myrmidons, whose statistics come from row 21 of the roster.
 */
#include "monsters/Myrmidon.h"

Myrmidon* Myrmidon::createMonster(MonsterPath path) {
    return createFromRoster<Myrmidon>(std::move(path));
}

bool Myrmidon::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
