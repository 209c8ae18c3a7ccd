/*
 * Makes Shields, whose statistics come from row 16 of the roster.
 */
#include "monsters/Shield.h"

Shield* Shield::createMonster(MonsterPath path) {
    return createFromRoster<Shield>(std::move(path));
}

bool Shield::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
