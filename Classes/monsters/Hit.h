#pragma once
// One hit on a monster, built whole by whatever deals it (a projectile, a ground effect, a soldier): the
// damage with every upgrade already in it, its kind, how much of the monster's defence counts, and whether
// a kill by it is a blast. The monster applies it in one call, BaseMonster::takeHit.

enum class HitKind {
    Physical, // lowered by armour
    Magic,    // lowered by magic resistance
    Pure,     // nothing stands in its way
};

struct Hit {
    float damage = 0;
    HitKind kind = HitKind::Physical;
    // How much of the defence of the kind counts: 1 all of it, 0.5 half, 0 none.
    float armourFactor = 1;
    // A monster killed by a blast explodes instead of dying the ordinary death.
    bool blast = false;
    // The monster shows its hurt reaction (explosives and some spells leave it out).
    bool hurt = true;
};
