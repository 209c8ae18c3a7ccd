#pragma once
// What the necromancer's two soldiers share: their numbers and pictures in a row, the birth where they are
// made (its animation, then idle, the first look 1 s later) and a life bar the full height of the body.
#include "units/BaseSoldier.h"

struct UndeadRow {
    float maxHp;
    float force;
    const char* idleFrame;
    const char* birth;
    const char* run;
    const char* attack;
    const char* death;
    // Played at birth; null for none.
    void (*birthSound)();
};

class UndeadSoldier : public BaseSoldier {
public:
    const UndeadRow& getRow() const { return *row; }

protected:
    UndeadSoldier() = default;
    // The set-up of the kind `numbers`, born at `p` (the parent's space).
    bool initUndead(const UndeadRow& numbers, engine::Vec2 p);
    void birth(engine::Vec2 p);

    void createAndSetHpBar() override;
    std::string stateAnimation(SoldierState state) const override;
    std::string idleFrame() const override { return row->idleFrame; }
    std::string deathAnimation() const override { return row->death; }

    const UndeadRow* row = nullptr;
};
