#pragma once
// The one-shot modes the HUD arms on the battle's touch layer: the next touch on the map casts a spell or
// throws a backpack item there.
enum class TouchMode {
    Meteors,
    Reinforcements,
    IceBomb,
    SphereBomb,
};
