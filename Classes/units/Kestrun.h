#pragma once
// The knight whose skill calls up two to five reinforcement soldiers around him, more at higher levels.
// They are his followers: his move orders send them to places around his destination.
#include "units/BaseHero.h"

class Kestrun : public BaseHero {
    friend class BaseHero;

public:
    // The summoned soldiers carry the tags 6091 to 6095 on the map, in creation order.
    static constexpr int kFirstSoldierTag = 6091;
    static constexpr int kSoldierZ = 99;
    static constexpr int kStartHpBonus = 15;
    static constexpr float kSoldierBaseHp = 50;

    static Kestrun* createKestrun(engine::Vec2 p);

    int getReinforceHpBonus() const { return reinforceHpBonus; }
    bool skill() override;
    void initiateSkill1();

protected:
    Kestrun() = default;
    void onLevelReached(int newLevel) override;
    void resetSkillFields() override { reinforceHpBonus = kStartHpBonus; }

    int reinforceHpBonus = kStartHpBonus;
};
