#pragma once
// The great ape: three times (20, 70 and 120 s after it appears) it jumps to the stomping ground, stomps
// four times calling its offspring onto every side path, and jumps back onto its road further on. From
// its wind-up to the end of its jump back nothing can target, hit or hold it.
#include "monsters/Boss.h"

class Boss_Canibal : public Boss {
public:
    static constexpr int kWaveCode = 101;
    static constexpr float kSkillInterval = 50;
    static constexpr unsigned kSkillRepeats = 2;
    static constexpr float kFirstSkill = 20;
    static constexpr int kFirstJump = 60;   // path points the first jump skips
    static constexpr int kSecondJump = 100; // index on road 0, path 1 where the second lands
    static constexpr float kJumpTime = 0.5f;
    static const MonsterStats kStats;
    static const engine::Vec2 kLeftSpot;
    static const engine::Vec2 kRightSpot;

    static Boss_Canibal* createMonster(MonsterPath path, MonsterRoutes routes);
    bool init() override;
    void death() override;
    // The wind-up and the jump to the stomping ground.
    void beforeSkill(float);
    // The four stomps.
    void skill();
    // The jump back to the landing point.
    void afterSkill();

    int getJumpCount() const { return jumpCount; }
    const engine::Vec2& getLandingPoint() const { return landingPoint; }

private:
    friend class BaseMonster;
    Boss_Canibal() = default;

    void changePositionLeft();
    void changePositionRight();
    // What the ape leaves behind while it jumps: no target, no hold.
    void setUntouchable(bool untouchable);

    engine::Vec2 landingPoint;
    int jumpCount = 0;
};
