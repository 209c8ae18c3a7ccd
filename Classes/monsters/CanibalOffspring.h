#pragma once
// The great ape's offspring, called by its stomps; they start at the ape's place on their side paths.
#include "monsters/Minion.h"

class CanibalOffspring : public Minion {
public:
    static constexpr int kStartOffset = 0;
    static const MonsterStats kStats;

    static CanibalOffspring* createMonster(MonsterPath path, int bossIndex);
    // The form a boss calls.
    static BaseMonster* make(MonsterPath path, int bossIndex) { return createMonster(std::move(path), bossIndex); }
    bool init() override { return initMinion(kStats); }

private:
    friend class BaseMonster;
    CanibalOffspring() = default;
};
