#pragma once
// The skeleton a necromancer's bolt raises where it killed a monster: 50 hit points and blows of 5; it fights
// from where it rose, walks a little faster than soldiers to its monsters, and is gone once it has died.
// It stands on the build spot of the tower whose bolt raised it.
#include "units/UndeadSoldier.h"

class Skeleton : public UndeadSoldier {
public:
    static const UndeadRow kRow;

    // A skeleton rising at `p` (its parent's space). Null when its set-up fails.
    static Skeleton* createSkeleton(engine::Vec2 p);

protected:
    Skeleton() = default;
    // Its length / 100 seconds, whatever the barracks upgrades.
    float approachTime(engine::Vec2 point) const override { return caculateTime(point); }
    void onFadedOut() override;
};
