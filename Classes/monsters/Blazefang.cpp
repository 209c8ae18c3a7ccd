/*
 * Builds the monster and fills its stats from roster row 18.
 */
#include "monsters/Blazefang.h"

Blazefang* Blazefang::createMonster(MonsterPath path) {
    return createFromRoster<Blazefang>(std::move(path));
}

bool Blazefang::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
