#pragma once
// A reinforcement soldier of the hero's squad that follows the hero: whenever the hero heads somewhere
// new, it lets its monster go and walks to the hero's destination. Its own hold point stays where it was
// made, so after its next kill it walks back there. It fights as a reinforcement soldier, without a bow.
#include "engine/base/WeakPtr.h"
#include "units/ReinforceSoldier1.h"

class BaseHero;

class SkillReinforce1 : public ReinforceSoldier1 {
public:
    // A follower of `leader` made at `p`; null without a hero to follow.
    static SkillReinforce1* createReinforceSoldier(BaseHero* leader, engine::Vec2 p);
    void update(float dt) override;

protected:
    SkillReinforce1() = default;

    engine::WeakPtr<BaseHero> leader;
    // The hero's move count this soldier has acted on: each follower sees every move itself.
    unsigned seenMoves = 0;
};
