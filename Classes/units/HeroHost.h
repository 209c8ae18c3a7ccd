#pragma once
// What a hero asks of the battle it stands on (its parent, the map): a tap selected it, and the live
// monsters it fights.
class MonsterList;

class HeroHost {
public:
    virtual ~HeroHost() = default;
    // The player tapped the hero: the HUD shows it selected and arms its move order.
    virtual void heroSelected() = 0;
    // The battle's live monsters; null outside a battle.
    virtual MonsterList* liveMonsters() const = 0;
};
