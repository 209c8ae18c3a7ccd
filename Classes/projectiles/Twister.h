#pragma once
// The arch mage's whirlwind: rises where the tower's target stood, chases the monster nearest to the tower
// (within 500) once a second, and every 0.5 s strikes every targetable monster it touches with magic damage,
// until it ends 5 s after it was made.
#include "engine/base/WeakPtr.h"
#include "projectiles/Bullet.h"

class Twister : public Bullet {
public:
    static constexpr float kLifeSeconds = 5.0f;
    static constexpr float kHitInterval = 0.5f;
    static constexpr float kMoveInterval = 1.0f;
    // Monsters this far from the tower or farther are never followed.
    static constexpr int kFollowReach = 500;
    // A monster with this many hit points or fewer is not chased.
    static constexpr float kChaseAboveHp = 10.0f;

    static Twister* create();
    bool init() override;

    // Starts the whirlwind once the tower has placed it: its opening, then the whirling.
    void round();
    void attackMon();
    // One strike at everything it touches.
    void hitMon(float dt);
    // One chase step towards the monster nearest to the tower.
    void move(float dt);
    // The targetable monster nearest to the tower, within 500 (whole-number steps, the earlier kept on ties).
    void checkNearestMonster();
    void removeTwisterAction(float dt);
    void removeTwister();

    BaseMonster* getNearestMonster() const { return nearestMonster.get(); }

protected:
    Twister() = default;

    // Not owning: reads as null once the monster is gone.
    engine::WeakPtr<BaseMonster> nearestMonster;
};
