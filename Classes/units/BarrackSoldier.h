#pragma once
// The soldier of a barracks of level 1 to 3: its pictures and numbers follow the barracks level, and the
// barracks column of the star upgrades gives it more hit points after an upgrade, a dodge and regeneration
// while it fights.
#include "units/BaseSoldier.h"

class BarrackSoldier : public BaseSoldier {
public:
    static constexpr float kRegenerationInterval = 1.0f;

    // A soldier of a level-`level` barracks whose rally point is `rally` (its tower's space); it walks there
    // from its parent's origin. Null when its set-up fails.
    static BarrackSoldier* createSoldier(engine::Vec2 rally, int level);

    // The barracks went up a level: new numbers and pictures, healed; a dead soldier stays dead.
    void updateSoldier(int level) override;
    virtual int getLevel() const { return level; }
    virtual void setLevel(int value) { level = value; }
    // On the regeneration clock: 0.2 hit points while the soldier lives below its maximum.
    void regeneration(float dt);

protected:
    BarrackSoldier() = default;
    bool initSoldier(int level);

    Blow strike(BaseMonster& monster, bool monsterHeld) override;
    void afterExchange(float monsterHp, float soldierHp) override;
    std::string stateAnimation(SoldierState state) const override;
    std::string idleFrame() const override;
    std::string deathAnimation() const override;

    int level = 1;
    bool dodgeUpgrade = false;
    bool regenUpgrade = false;
};
