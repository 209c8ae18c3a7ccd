/*
 * Makes hunters, whose statistics come from row 13 of the roster.
 */
#include "monsters/Hunter.h"

Hunter* Hunter::createMonster(MonsterPath path) {
    return createFromRoster<Hunter>(std::move(path));
}

bool Hunter::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
