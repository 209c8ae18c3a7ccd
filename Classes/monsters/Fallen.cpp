/*
 * Creates a Fallen either as a plain wave walker or as a raised one that plays its rise first. A
 * raised one can't be targeted until finishBirth, reached from the end of the animation or from
 * restartWalking, makes it a target and sends it along its path.
 */
#include "monsters/Fallen.h"

#include <algorithm>

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

namespace {
constexpr float kRaisedHp = 100;
constexpr int kRaisedMoney = 30;
constexpr float kRaisedSpeed = 30;
} // namespace

Fallen* Fallen::createMonster(MonsterPath path) {
    return createFromRoster<Fallen>(std::move(path));
}

Fallen* Fallen::createMonster(MonsterPath path, engine::Vec2 birthPoint, int startIndex) {
    Fallen* fallen = createFromRoster<Fallen>(std::move(path));
    if (!fallen) return nullptr;
    // These replace the roster values that the shared factory has just set.
    fallen->setMaxHp(kRaisedHp);
    fallen->setCurrHp(kRaisedHp);
    fallen->setMoney(kRaisedMoney);
    fallen->setRunSpeed(kRaisedSpeed);
    fallen->birth(birthPoint, startIndex);
    fallen->setArmor(0);
    // birth doesn't clear these flags itself; finishBirth sets them again.
    fallen->setAttackBySoldier(false);
    fallen->setAttackByTower(false);
    return fallen;
}

bool Fallen::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}

void Fallen::birth(engine::Vec2 point, int index) {
    // The wave factory started a walk from the first point; the rise replaces it.
    body->stopAllActions();
    setState(kStateIdle);
    body->setPosition(point);
    const int last = static_cast<int>(pointsVector.size()) - 1;
    if (index < 0 || index > last)
        engine::Log::debug("Fallen raised at index %d of a path of %d points", index, last + 1);
    // Index 50 on a 40-point path becomes 39. The inner max keeps the upper bound at 0 for an
    // empty path, since clamp needs ordered bounds.
    pointIndex = std::clamp(index, 0, std::max(last, 0));
    rising = true;
    body->runAction(
        engine::Sequence::create(playOnce(getName() + "birth"), engine::CallFunc::create([this] { finishBirth(); })));
}

void Fallen::finishBirth() {
    rising = false;
    setAttackBySoldier(true);
    setAttackByTower(true);
    runNextPoint();
}

void Fallen::restartWalking() {
    if (!rising || state == kStateDead) {
        BaseMonster::restartWalking();
        return;
    }
    // The hold stopped the rise: it ends now, where the Fallen stands.
    shownState = kStateIdle;
    // Also drops the pending callback of the rise, so finishBirth doesn't run twice.
    body->stopAllActions();
    setState(kStateIdle);
    finishBirth();
}
