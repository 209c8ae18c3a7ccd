#pragma once
// The victory panel the battle map lays over the HUD after a win: the badge of the star value, the gem
// award when it was paid, and continue (leave the battle) or restart. It records the paid award as taken
// and counts the win. The engine is not paused behind it.
#include "engine/scene/Layer.h"

class Victory : public engine::Layer {
public:
    static constexpr int kContinueTag = 0;
    static constexpr int kRestartTag = 1;

    static Victory* createVictory(int stars, int gems, int gemsBefore, bool award, int difficulty, int level);

    // The badge frame of a star value.
    static const char* badgeFrame(int stars);

    int battleLevel = 0;
    int battleDifficulty = 0;

    int getStars() const { return stars; }
    int getGems() const { return gems; }
    bool isAwardPaid() const { return award; }

protected:
    Victory() = default;
    bool initVictory(int stars, int gems, int gemsBefore, bool award, int difficulty, int level);
    void onButtonReleased(engine::Node* button);

    int stars = 0;
    int gems = 0;
    int gemsBefore = 0;
    bool award = false;
};
