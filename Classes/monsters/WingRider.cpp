/*
 * Makes WingRiders, whose statistics come from row 17 of the roster.
 */
#include "monsters/WingRider.h"

WingRider* WingRider::createMonster(MonsterPath path) {
    return createFromRoster<WingRider>(std::move(path));
}

bool WingRider::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}
