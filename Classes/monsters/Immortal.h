#pragma once
// The desert's undying warrior: when it dies, a Fallen rises where it fell and walks on along its path.
#include "monsters/BaseMonster.h"

class Immortal : public BaseMonster {
public:
    static constexpr int kWaveCode = 3;

    static Immortal* createMonster(MonsterPath path);
    bool init() override;
    // Its own death animation, no decal, and the Fallen it raises (once: a second death raises nothing).
    void death() override;
    // A blast ends it with its own death as well.
    void explosion() override { death(); }

private:
    friend class BaseMonster;
    Immortal() = default;
};
