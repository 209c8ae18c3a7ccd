#pragma once
// The two twin heroes whose skill is one blast after a 2 s animation: 15 to every live monster within 100
// of the hero, whatever the level, without experience. Orrisen's is Fireblast, Feyrand's Spear Thrust.
#include "units/BaseHero.h"

class BlastHero : public BaseHero {
public:
    static constexpr float kReach = 100;
    static constexpr float kDamage = 15;
    static constexpr float kSkillTime = 2.0f;

    bool skill() override;
    void initBlast();

protected:
    BlastHero() = default;
    // The blast's picture: the same at every level, or the mounted one above level 4.
    virtual std::string skillAnimation() const = 0;
    // Orrisen keeps his skill pose until his first look.
    virtual bool keepsSkillPose() const { return false; }
};
