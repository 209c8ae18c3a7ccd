#pragma once
// The arch mage's bolt: glows from its making on (it may wait above the tower as a stored charge), and
// strikes the first monster it touches, even one that towers may not target, with magic damage and no hurt
// reaction.
#include "projectiles/MageBolt.h"

class ArchMageBolt : public MageBolt {
public:
    static ArchMageBolt* create();
    bool init() override;

    // The glow loops on the picture for ever.
    void round();

protected:
    ArchMageBolt() = default;
    BaseMonster* monsterHit() const override;
    bool hurtsOnHit() const override { return false; }
};
