#pragma once
// The earthquake tower's drill, sent when nothing is in the tower's range: it comes up under the first living
// targetable monster of the live list, wherever it is, and strikes it for 100 (no armour, no resistance)
// 0.5 s later. A monster that died or left at the exit in the meantime is not struck.
#include "engine/base/WeakPtr.h"
#include "projectiles/Bullet.h"

class Drill : public Bullet {
public:
    static constexpr int kDamage = 100;
    static constexpr float kStrikeDelay = 0.5f;

    static Drill* create();
    bool init() override;

    // Picks the target, shows the drill under it and strikes it 0.5 s later; without a target the drill goes.
    void shoot() override;
    void removeBullet() override;
    // The strike, on its clock.
    void DrillMonster(float dt);

    BaseMonster* getTargetMonster() const { return targetMonster.get(); }
    engine::Sprite* getDrillSprite() const { return drillSprite; }

    // Still a fair target: alive, among the drill's live targets and not gone at the exit.
    bool isLiveTarget(const BaseMonster* monster) const;

protected:
    Drill() = default;

    engine::Sprite* drillSprite = nullptr;
    // Not owning: reads as null once the monster is gone.
    engine::WeakPtr<BaseMonster> targetMonster;
    // The drill goes when both its strike and its animation are over, whichever ends last.
    void finishStep();
    bool oneStepDone = false;
};
