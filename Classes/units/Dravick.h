#pragma once
// The dwarf whose Might Stomp cracks the ground under him: every live monster within 80 takes 65 at level
// 1 up to 125 at level 10, with a swelling decal and a lava picture.
#include "units/BaseHero.h"

class Dravick : public BaseHero {
    friend class BaseHero;

public:
    static constexpr float kReach = 80;
    static constexpr int kStartDamageBonus = 15;
    static constexpr float kBaseDamage = 50;
    static constexpr const char* kDecalFrame = "EarthquakeTower_HitDecal3.png";

    static Dravick* createDravick(engine::Vec2 p);

    int getStompDamageBonus() const { return stompDamageBonus; }
    bool skill() override;
    void initBlast();
    void skillDealDamage();

protected:
    Dravick() = default;
    void onLevelReached(int newLevel) override;
    void resetSkillFields() override {
        stompDamageBonus = kStartDamageBonus;
        stompScale = 1;
    }

    int stompScale = 1;
    int stompDamageBonus = kStartDamageBonus;
};
