#pragma once
// The genies the genie boss calls with its clap; they start ten points ahead of the boss.
#include "monsters/Minion.h"

class Efreeti : public Minion {
public:
    static constexpr int kStartOffset = 10;
    static const MonsterStats kStats;

    static Efreeti* createMonster(MonsterPath path, int bossIndex);
    // The form a boss calls.
    static BaseMonster* make(MonsterPath path, int bossIndex) { return createMonster(std::move(path), bossIndex); }
    bool init() override { return initMinion(kStats); }

private:
    friend class BaseMonster;
    Efreeti() = default;
};
