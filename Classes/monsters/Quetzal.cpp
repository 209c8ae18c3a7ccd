/*
 * Makes Quetzals, whose statistics come from row 23 of the roster.
 */
#include "monsters/Quetzal.h"

Quetzal* Quetzal::createMonster(MonsterPath path) {
    return createFromRoster<Quetzal>(std::move(path));
}

bool Quetzal::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
