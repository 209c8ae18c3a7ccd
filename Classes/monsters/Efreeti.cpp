/*
 * Holds the summoned genie's fixed stats and starts it ten points past the boss's index.
 */
#include "monsters/Efreeti.h"

const MonsterStats Efreeti::kStats = {
    100, 12, 100, 20, 15, 0, 50, true, true, &monster_animations::kEfreeti, BloodColor::Red, true};

Efreeti* Efreeti::createMonster(MonsterPath path, int bossIndex) {
    return createFromStats<Efreeti>(std::move(path), kStats, bossIndex + kStartOffset);
}
