#pragma once
// The crossbow tower, the archer line's first specialisation: two crossbowmen take turns firing fast straight
// arrows at the nearest monster every 0.5 s, and every third shot is a special hit that takes 100 hit points
// straight off the target. A hawk circles over the tower. It can only be sold.
#include "towers/BaseArrowTower.h"

class CossbowHunterTower : public BaseArrowTower {
public:
    static constexpr float kArrowFlightSeconds = 0.3f;
    static constexpr float kSpecialDamage = 100.0f;
    // Shots after which the next one is the special hit.
    static constexpr int kShotsBeforeSpecial = 2;

    static CossbowHunterTower* create();
    bool init() override;

    void shoot(float dt) override;

    int getShotCount() const { return shotCount; }
    engine::Sprite* getHawkSprite() const { return hawkSprite; }

protected:
    CossbowHunterTower() = default;
    // A straight arrow at `aim` (the target in the spot's space) from the crossbowman whose turn it is.
    void arrowShot(engine::Vec2 aim);
    // The heavy third shot, without an arrow.
    void specialHit(BaseMonster* target, engine::Vec2 aim);
    // The crossbowman whose turn it is faces `aim` and plays `down` or `up`; the turn passes.
    engine::Sprite* takeTurn(engine::Vec2 aim, const char* down, const char* up);

    engine::Sprite* hawkSprite = nullptr;
};
