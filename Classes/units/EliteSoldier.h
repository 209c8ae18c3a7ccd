#pragma once
// What the two specialised barracks soldiers share: fixed numbers from their row, whatever the upgrades or
// the level; an attack pattern kept in `comboStep`; gold for every exchange with a living monster; the life
// bar on top of the body; and a start that either goes on with an inherited fight or walks to the rally point.
#include <new>

#include "engine/base/Autorelease.h"
#include "units/BaseSoldier.h"

struct SpecialistRow;

class EliteSoldier : public BaseSoldier {
public:
    // Starts a new soldier: with a monster handed over it fights it where it stands, on the row's clock
    // (the first blow one interval later); otherwise it walks to its rally point.
    void cheakState();
    void createAndSetHpBar() override;

    const SpecialistRow& getRow() const { return *row; }

protected:
    explicit EliteSoldier(const SpecialistRow& stats) : row(&stats) {}
    bool initElite(engine::Vec2 rally);

    void afterExchange(float monsterHp, float soldierHp) override;
    std::string stateAnimation(SoldierState state) const override;
    std::string idleFrame() const override;
    std::string deathAnimation() const override;

    // The factory of both kinds.
    template <class T> static T* createElite(engine::Vec2 rally) {
        return engine::autoreleased(new (std::nothrow) T(), &EliteSoldier::initElite, rally);
    }

    const SpecialistRow* row;
};
