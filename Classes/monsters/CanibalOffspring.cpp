/*
 * Holds the offspring's fixed stats and starts each one at the boss's path index plus
 * kStartOffset, here zero.
 */
#include "monsters/CanibalOffspring.h"

const MonsterStats CanibalOffspring::kStats = {
    101, 21, 100, 20, 15, 0, 50, true, true, &monster_animations::kCanibalOffspring, BloodColor::Red, true};

CanibalOffspring* CanibalOffspring::createMonster(MonsterPath path, int bossIndex) {
    return createFromStats<CanibalOffspring>(std::move(path), kStats, bossIndex + kStartOffset);
}
