#pragma once
// The necromancer's bolt: a mage bolt whose damage grows with the mage-line towers on the map ("BRILLIANCE")
// and which has its tower raise a skeleton where it kills.
#include <functional>

#include "projectiles/MageBolt.h"

class NecrBolt : public MageBolt {
public:
    // "BRILLIANCE" adds the eldritch 13 and this for each mage-line tower, from two towers on.
    static constexpr int kBrilliancePerTower = 7;

    static NecrBolt* create();
    bool init() override;

    int raisedDamage() const override;
    // How many mage-line towers stand in the battle when the bolt strikes; none when it is not told.
    void setMageTowerCount(std::function<int()> count) { mageTowerCount = std::move(count); }
    // What rises where the bolt's kill fell: `raise` gets the bolt's spot and the map point of the fall.
    // Nothing rises when it is not told.
    using Raise = std::function<void(engine::Node* spot, engine::Vec2 fellAt)>;
    void setRaiseOnKill(Raise raise) { raiseOnKill = std::move(raise); }

protected:
    NecrBolt() = default;
    void onKill(BaseMonster* monster) override;

    std::function<int()> mageTowerCount;
    Raise raiseOnKill;
};
