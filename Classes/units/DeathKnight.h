#pragma once
// The necromancer tower's knight: 250 hit points and blows of 30; it keeps the tower's post, fights what
// comes within reach and returns to the post after each kill. When it falls it lies faded until its tower
// replaces it.
#include "units/UndeadSoldier.h"

class DeathKnight : public UndeadSoldier {
public:
    static const UndeadRow kRow;

    // A knight born at `p` (its tower's space), its post there. Null when its set-up fails.
    static DeathKnight* createDeathKnight(engine::Vec2 p);

protected:
    DeathKnight() = default;
};
