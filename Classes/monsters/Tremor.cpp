/*
 * Makes Tremors from roster row 8 and switches targetability, life bar and look together when the
 * state changes.
 */
#include "monsters/Tremor.h"

Tremor* Tremor::createMonster(MonsterPath path) {
    return createFromRoster<Tremor>(std::move(path));
}

bool Tremor::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}

void Tremor::update(float) {
    releaseVanishedHolder();
    // Lets the switch below run once per change instead of on every frame.
    if (state == shownState) return;
    bool surfaced = false;
    switch (state) {
    case kStateWalkRight:
    case kStateWalkLeft:
    case kStateWalkUp:
    case kStateWalkDown:
        surfaced = false;
        break;
    case kStateFightMirrored:
    case kStateFight:
        surfaced = true;
        break;
    default:
        // shownState stays as it was, so returning from here to the state last shown switches
        // nothing.
        return;
    }
    setAttackByTower(surfaced);
    if (hpBarBg) hpBarBg->setVisible(surfaced);
    shownState = state;
    showStateLook();
}
