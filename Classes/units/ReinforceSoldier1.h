#pragma once
// The first of the two reinforcement soldiers (the "C" look), dropped 15 to the right of the touch.
#include "units/ReinforceSoldier.h"

class ReinforceSoldier1 : public ReinforceSoldier {
public:
    static const Look kLook;
    static ReinforceSoldier1* createReinforceSoldier(engine::Vec2 p, const std::string& name);

protected:
    ReinforceSoldier1() = default;
    bool init() override;
};
