#pragma once
// What the two bosses share: the map's route table, a timed skill during which no stun cuts the show short
// and no unit starts to hold the boss, the minions called onto every side path of every road, no blood,
// no freeze, and a blast that ends them with their own death.
#include "monsters/BaseMonster.h"

class Boss : public BaseMonster {
public:
    // A minion's factory: its side path and the boss's path index.
    using MinionMaker = BaseMonster* (*)(MonsterPath path, int bossIndex);

    void getHurt() override {}
    void frozen() override {}
    void explosion() override { death(); }
    // Nobody starts to hold the boss while its skill runs.
    bool getIsAttacking() const override { return skillRunning || BaseMonster::getIsAttacking(); }
    // A stun cannot cut a skill short.
    void stunned(float seconds) override;
    // While the skill runs, the skill itself walks the boss on at its end.
    void restartWalking() override;

    bool isSkillRunning() const { return skillRunning; }
    const MonsterRoutes& getPaths() const { return paths; }
    void setPaths(MonsterRoutes routes) { paths = std::move(routes); }

    // One minion on every path of every road from the second on, starting `offset` indices past the boss's
    // path index, added to the map and the live list; side paths too short for that start get none (logged).
    // The number called.
    int addSons(MinionMaker make, int offset);

protected:
    // The skill starts: a running stun ends, the boss stops where it stands.
    void startSkill();
    // The skill is over: the boss walks on (or stands in its fight when a unit holds it).
    void endSkill();
    // The point at `index` of the boss's path, clamped into it (logged when outside).
    engine::Vec2 pointAt(int& index, const char* what) const;

    MonsterRoutes paths;
    bool skillRunning = false;
};
