#pragma once
// What a monster asks of the node it lives on (the battle map): the map implements it and passes the
// request on to its HUD. A monster on any other parent simply has nobody to ask.
class BaseMonster;
class MonsterList;

class MonsterHost {
public:
    virtual ~MonsterHost() = default;
    // The player tapped the monster: show its information bar.
    virtual void showMonsterInfo(BaseMonster* monster) = 0;
    // The battle's live monsters: a monster leaves them when it dies or gets through, a boss adds its minions.
    virtual MonsterList* liveMonsters() const = 0;
};
