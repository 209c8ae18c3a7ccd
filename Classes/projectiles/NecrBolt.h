#pragma once
// The necromancer's bolt: a mage bolt whose damage grows with the mage-line towers on the map ("BRILLIANCE")
// and which raises a skeleton where it kills.
#include <functional>

#include "projectiles/MageBolt.h"

class NecrBolt : public MageBolt {
public:
    // "BRILLIANCE" (row 4) adds the eldritch 13 and this for each mage-line tower, from two towers on.
    static constexpr int kBrillianceRow = 4;
    static constexpr int kBrilliancePerTower = 7;

    static NecrBolt* create();
    bool init() override;

    int raisedDamage() const override;
    // How many mage-line towers stand in the battle when the bolt strikes; none when it is not told.
    void setMageTowerCount(std::function<int()> count) { mageTowerCount = std::move(count); }

protected:
    NecrBolt() = default;
    // A skeleton rises on the bolt's spot where the monster fell.
    void onKill(BaseMonster* monster) override;

    std::function<int()> mageTowerCount;
};
