/*
 * Keeps a boss's timed skill from being interrupted and places its minions on the side paths.
 * While skillRunning is set, stuns and walk requests are dropped, so a skill opened with
 * startSkill must reach endSkill for the boss to walk again.
 */
#include "monsters/Boss.h"

#include <algorithm>

#include "engine/base/Log.h"

void Boss::stunned(float seconds) {
    if (skillRunning) return;
    BaseMonster::stunned(seconds);
}

void Boss::restartWalking() {
    if (skillRunning) return;
    BaseMonster::restartWalking();
}

void Boss::startSkill() {
    // Set before the stun is cleared, so a restartWalking call made from here on is ignored.
    skillRunning = true;
    clearStun();
    stopWalking();
}

void Boss::endSkill() {
    skillRunning = false;
    // Calls the base version directly, once the flag is down.
    BaseMonster::restartWalking();
}

// Writes the clamped value back into index: 95 on an 80-point path becomes 79. On an empty path
// index stays as it is.
engine::Vec2 Boss::pointAt(int& index, const char* what) const {
    if (pointsVector.empty()) return body->getPosition();
    const int last = static_cast<int>(pointsVector.size()) - 1;
    if (index < 0 || index > last) {
        engine::Log::debug("%s: index %d is outside the path of %d points; the last point is taken", what, index,
                           last + 1);
        index = std::clamp(index, 0, last);
    }
    return pointsVector[static_cast<size_t>(index)];
}

int Boss::addSons(MinionMaker make, int offset) {
    if (!getParent() || !make) return 0;
    const int start = pointIndex + offset;
    int called = 0;
    for (size_t road = 0; road < paths.size(); ++road) {
        for (size_t path = 1; path < paths[road].size(); ++path) {
            const MonsterPath& side = paths[road][path];
            // A minion needs a leg after its start, or it would be at the exit the moment it appears.
            if (start > static_cast<int>(side.size()) - 2) {
                engine::Log::debug("no minion on road %zu path %zu: start index %d, %zu points", road, path, start,
                                   side.size());
                continue;
            }
            // The factory gets the boss's own index and adds its offset itself, so `offset` must
            // equal the one the factory uses.
            BaseMonster* minion = make(side, pointIndex);
            if (!minion) continue;
            bringIn(minion);
            ++called;
        }
    }
    return called;
}
