#pragma once
// A foot soldier the reinforcement spell drops on the road (a child of the map, so its position is a map
// position). It belongs to no tower: it stands where it was dropped, takes the first free monster within
// reach, fights it once a second, walks back after a kill, and stays until it dies; then it fades out and
// removes itself. At the top tier it also shoots arrows at monsters 50 to 160 away. The two classes are
// one design in two looks.
#include <string>

#include "units/BaseSoldier.h"

class Bullet;

class ReinforceSoldier : public BaseSoldier {
public:
    static constexpr float kHp = 80;
    static constexpr float kForce = 10;
    static constexpr int kBowTier = 5;
    static constexpr float kBowNear = 50;
    static constexpr float kBowFar = 160;
    static constexpr float kArrowTime = 0.5f;
    static constexpr float kArrowRise = 200;
    static constexpr float kArrowStartHeight = 30;

    // The pictures of one look.
    struct Look {
        const char* idleFrame;
        const char* runAnimation;
        const char* attackAnimation;
        const char* bowAnimation;
    };

    // The bonus of each reinforcement tier 0 to 5: maximum (and starting) hit points, force, armour.
    struct TierBonus {
        float hp;
        float force;
        float armour;
    };
    static constexpr int kTierCount = 6;
    static const TierBonus kTierBonus[kTierCount];
    // Raises the soldier's numbers by the bonus of `tier` (clamped to 0..5) and records the tier.
    void applyTier(int tier);

    // Walks the hit points back up by 0.2 when hurt, and shows them.
    virtual void regeneration(float dt);
    virtual int getSoldierLevel() const { return soldierLevel; }
    virtual void setSoldierLevel(int value) { soldierLevel = value; }

    // Places the soldier at `p`, starts its per-frame step and its search every second.
    void birth(engine::Vec2 p);
    // The arrow of a bow shot, on the soldier's parent (the map), so it outlives the soldier.
    Bullet* soldierArrow();

    void checkNearestMonster() override;
    void attackMonster(float dt) override;

protected:
    ReinforceSoldier() = default;
    bool initWithLook(const Look& look);
    // Shared by both factories: the numbers of a new soldier at `p`.
    void setUp(engine::Vec2 p);
    // One bow shot at the ranged target; true when that target came within reach and is now fought.
    bool shootArrow(BaseMonster& target);

    std::string stateAnimation(SoldierState state) const override;
    std::string idleFrame() const override;
    void die() override;

    const Look* look = nullptr;
    int soldierLevel = 0;
};
