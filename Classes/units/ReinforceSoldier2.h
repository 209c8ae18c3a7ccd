#pragma once
// The second of the two reinforcement soldiers (the "B" look), dropped 15 to the left of the touch.
#include "units/ReinforceSoldier.h"

class ReinforceSoldier2 : public ReinforceSoldier {
public:
    static const Look kLook;
    static ReinforceSoldier2* createReinforceSoldier(engine::Vec2 p, const std::string& name);

protected:
    ReinforceSoldier2() = default;
    bool init() override;
};
