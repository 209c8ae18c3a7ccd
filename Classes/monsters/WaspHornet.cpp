/*
 * Makes WaspHornets, whose statistics come from row 5 of the roster.
 */
#include "monsters/WaspHornet.h"

WaspHornet* WaspHornet::createMonster(MonsterPath path) {
    return createFromRoster<WaspHornet>(std::move(path));
}

bool WaspHornet::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
