/*
 * Makes Raiders, whose statistics come from row 1 of the roster.
 */
#include "monsters/Raider.h"

Raider* Raider::createMonster(MonsterPath path) {
    return createFromRoster<Raider>(std::move(path));
}

bool Raider::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
