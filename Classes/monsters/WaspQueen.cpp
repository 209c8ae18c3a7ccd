/*
 * Makes WaspQueens, whose statistics come from row 6 of the roster.
 */
#include "monsters/WaspQueen.h"

WaspQueen* WaspQueen::createMonster(MonsterPath path) {
    return createFromRoster<WaspQueen>(std::move(path));
}

bool WaspQueen::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
