/*
 * Runs the ape's skill as a chain of three action sequences on body: beforeSkill winds up and
 * jumps to the left spot, skill stomps, afterSkill jumps back to landingPoint. Each stage starts
 * the next from a callback at its end. The ape is untouchable and skillRunning stays set until the
 * last callback, which undoes both.
 */
#include "monsters/Boss_Canibal.h"

#include <algorithm>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "frame/SoundManager.h"
#include "monsters/CanibalOffspring.h"

using engine::CallFunc;
using engine::Vec2;

const MonsterStats Boss_Canibal::kStats = {
    kWaveCode, 20, 9999, 1500, 80, 10, 20, true, true, &monster_animations::kBossCanibal, BloodColor::Red, true};
const Vec2 Boss_Canibal::kLeftSpot(590, 510);
const Vec2 Boss_Canibal::kRightSpot(680, 510);

Boss_Canibal* Boss_Canibal::createMonster(MonsterPath path, MonsterRoutes routes) {
    Boss_Canibal* boss = createFromStats<Boss_Canibal>(std::move(path), kStats);
    if (boss) boss->setPaths(std::move(routes));
    return boss;
}

bool Boss_Canibal::init() {
    if (!initWithStats(kStats, false)) return false;
    // The repeat count excludes the first run, so 2 gives three skills.
    schedule(&Boss_Canibal::beforeSkill, kSkillInterval, kSkillRepeats, kFirstSkill);
    jumpCount = 0;
    return true;
}

void Boss_Canibal::setUntouchable(bool untouchable) {
    setAttackBySoldier(!untouchable);
    setAttackByTower(!untouchable);
}

void Boss_Canibal::beforeSkill(float) {
    // The timer can still fire on a dead ape.
    if (!isAlive()) return;
    SoundManager::playChestdrum();
    if (jumpCount == 0) {
        // The path index moves before the stomps, so offspring are placed by the landing index:
        // from 12 it becomes 72, and a side path needs at least 74 points to get one. On a path
        // too short for the jump, pointAt pulls the index back to the last point.
        pointIndex += kFirstJump;
        landingPoint = pointAt(pointIndex, "the ape's first jump");
    } else if (jumpCount == 1) {
        if (!paths.empty() && paths[0].size() > 1 && isWalkablePath(paths[0][1])) {
            // The ape changes to this path for good, so index 100 counts along the new points, not
            // the old ones. Without a walkable side path it keeps both its path and its index, and
            // lands at its current path point.
            setPointsVector(paths[0][1]);
            pointIndex = kSecondJump;
        } else {
            engine::Log::debug("the ape's second jump: the route table has no road 0 path 1; it stays on its path");
        }
        landingPoint = pointAt(pointIndex, "the ape's second jump");
    }
    startSkill();
    setUntouchable(true);
    body->runAction(engine::Sequence::create(playOnce(getName() + "skill_before"), playOnce(getName() + "jump"),
                                             engine::MoveTo::create(kJumpTime, kLeftSpot),
                                             CallFunc::create([this] { skill(); })));
    ++jumpCount;
}

// Stomps left, right, left, right, calling offspring after each, then returns to the left spot for
// the jump back. The sprite is mirrored only on the right. The lambdas build a new action at each
// use, because one action object can't serve several places in a sequence.
void Boss_Canibal::skill() {
    setUntouchable(true);
    const std::string stomp = getName() + "skill";
    auto mirror = [this](bool mirrored) { return CallFunc::create([this, mirrored] { body->setFlippedX(mirrored); }); };
    auto sons = [this] { return CallFunc::create([this] { addSons(&CanibalOffspring::make, 0); }); };
    auto left = [this] { return CallFunc::create([this] { changePositionLeft(); }); };
    auto right = [this] { return CallFunc::create([this] { changePositionRight(); }); };
    body->runAction(engine::Sequence::create({mirror(false), playOnce(stomp), sons(), right(), mirror(true),
                                              playOnce(stomp), sons(), mirror(false), left(), playOnce(stomp), sons(),
                                              right(), mirror(true), playOnce(stomp), sons(), left(), mirror(false),
                                              CallFunc::create([this] { afterSkill(); })}));
}

void Boss_Canibal::afterSkill() {
    // A local copy, so that aiming at the following point doesn't advance pointIndex; at the
    // path's end it is clamped to the last point.
    int next = pointIndex + 1;
    targetPoint = pointAt(next, "the ape's jump back");
    body->runAction(engine::Sequence::create(playOnce(getName() + "skill_after"),
                                             engine::MoveTo::create(kJumpTime, landingPoint), CallFunc::create([this] {
                                                 setUntouchable(false);
                                                 endSkill();
                                             })));
}

void Boss_Canibal::changePositionLeft() {
    SoundManager::playChimps_1();
    body->setPosition(kLeftSpot);
}

void Boss_Canibal::changePositionRight() {
    SoundManager::playChimps_2();
    body->setPosition(kRightSpot);
}

void Boss_Canibal::death() {
    // Tested before dieWithoutDecal, so a repeated call on a dead ape plays no second set of
    // sounds.
    if (state != kStateDead) {
        SoundManager::playMonoDeath();
        SoundManager::playEfreetiDeath();
    }
    skillRunning = false;
    dieWithoutDecal(getName() + "death");
}
