#pragma once
// The artillery towers' shell and the mech's thrown bomb: lands where its firer aimed and blasts every
// targetable monster within 50 of the landing point, armour taken in full off the damage. The artillery's
// star upgrades give each monster hit a chance to have its armour ignored and, while alive, to be stunned.
#include "projectiles/Bullet.h"

// The look and damage of a bomb: 1 to 3 the artillery tower's level, 4 the mech's bomb.
using BombType = int;

class Bomb : public Bullet {
public:
    static constexpr float kBlastRadius = 50.0f;
    static constexpr float kStunSeconds = 2.0f;
    // Added to every kind's damage by the artillery's "IMPROVED ORDNANCE".
    static constexpr int kOrdnanceBonus = 15;
    // Chance rolls of "ALCHEMICAL PWDER" (row 1, armour ignored) and "SHOCK AND AWE" (row 4, stun): 0 to
    // these, 1 succeeds.
    static constexpr int kPowderRollMax = 2;
    static constexpr int kStunRollMax = 5;
    static constexpr BombType kFirstKind = 1;
    static constexpr BombType kLastKind = 4;

    // Null for a kind outside 1 to 4.
    static Bomb* createBombWithType(BombType kind);
    virtual bool initWithType(BombType kind);

    void shoot() override;
    void removeBullet() override;

    BombType getKind() const { return kind; }
    // The damage of a kind before upgrades; 0 outside 1 to 4.
    static int baseDamage(BombType kind);

protected:
    Bomb() = default;
    // One monster inside the blast.
    void blast(BaseMonster* monster);

    BombType kind = 0;
};
