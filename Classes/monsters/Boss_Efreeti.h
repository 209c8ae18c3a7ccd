#pragma once
// The genie boss: floats on its cloud and claps three times (5, 25 and 45 s after it appears), calling a
// genie onto every side path; it stays a target during the clap and walks on after it.
#include "monsters/Boss.h"

class Boss_Efreeti : public Boss {
public:
    static constexpr int kWaveCode = 100;
    static constexpr float kSkillInterval = 20;
    static constexpr unsigned kSkillRepeats = 2;
    static constexpr float kFirstSkill = 5;
    static const MonsterStats kStats;

    static Boss_Efreeti* createMonster(MonsterPath path, MonsterRoutes routes);
    bool init() override;
    void death() override;
    // One clap: the boss stops, claps, calls its genies, laughs and walks on.
    void skill(float);
    engine::Sprite* getCloud() const { return cloud; }

private:
    friend class BaseMonster;
    Boss_Efreeti() = default;

    engine::Sprite* cloud = nullptr; // child of body
};
