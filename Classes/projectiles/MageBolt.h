#pragma once
// The mage towers' magic bolt: flies straight to where its tower aimed and strikes the first monster it
// touches there with magic damage, which the monster's magic resistance lowers by its percentage. The mages'
// star upgrades may let a hit ignore the resistance and raise the damage. A bolt that touches nothing
// vanishes. The other bolts of the mage line derive from it and change the hooks below.
#include "projectiles/Bullet.h"

class MageBolt : public Bullet {
public:
    // Added to the damage by the mages' "ELDRITCH POWER".
    static constexpr int kEldritchBonus = 13;
    // The chance roll of "SPELL PENETRATION": 0 to this, 1 ignores the resistance.
    static constexpr int kPenetrationRollMax = 2;

    static MageBolt* create();
    bool init() override;

    void shoot() override;
    void removeBullet() override;

    // The damage a hit deals before resistance, with the upgrades bought.
    virtual int raisedDamage() const;

protected:
    MageBolt() = default;
    // The bolt's picture.
    bool initWithFrame(const char* frame);
    // The monster the bolt strikes, null when none.
    virtual BaseMonster* monsterHit() const { return firstMonsterHit(); }
    // Whether the monster struck shows its hurt reaction.
    virtual bool hurtsOnHit() const { return true; }
    // The monster struck went down (it has died already).
    virtual void onKill(BaseMonster*) {}
};
