#pragma once
// The mech's long-range missile at one monster. Its picture flies for 1 s to where the target stood at
// launch (switching first to a healthier targetable monster when the target's life bar shows under 20 %),
// then the target, wherever it has walked, loses 100 less its armour. The missile's own node never moves.
#include "engine/base/WeakPtr.h"
#include "projectiles/Bullet.h"

class Missile : public Bullet {
public:
    static constexpr int kDamage = 100;
    static constexpr float kFlightSeconds = 1.0f;
    // A target whose life bar shows less than this is passed over for one that shows more.
    static constexpr float kRetargetPercent = 20.0f;

    static Missile* create();
    bool init() override;

    // Fires at `target` from `start` (in the parent's space). With no target to fire at nothing flies: the
    // missile removes itself and the result is false.
    bool shoot(BaseMonster* target, engine::Vec2 start);
    // The end of the flight: the hit on `target` (if it is still alive), the blast and the removal.
    void removeBullet(BaseMonster* target);
    using Bullet::removeBullet;
    using Bullet::shoot;

    // The monster a missile aimed at `aimed` strikes: `aimed` unless its life bar shows less than 20 %,
    // then the first targetable monster of the live list that shows more, else still `aimed`.
    BaseMonster* chooseTarget(BaseMonster* aimed) const;
    // The rotation that turns the picture (pointing right at 0) along `flight`; 0 for no flight at all.
    static float rotationFor(engine::Vec2 flight);

protected:
    Missile() = default;
};
