#pragma once
// The battle map of level 10: sheets, hero home, exit marker and wave flags from its row of the level table,
// build spots and decorations from the level content, the boss's animations and the stage tower's. Its first
// wave raises the stage tower.
#include "battle/BaseMap.h"

class Level10 : public BaseMap {
public:
    static constexpr int kStageTowerWave = 0;

    static Level10* createGame(int difficulty);
    virtual bool initWithDifficulty(int difficulty);
    void addOrnament() override;
    void addTerrains() override;
    void waveEvent() override;

protected:
    friend class BaseMap;
    Level10() = default;
    void raiseStageTower();
};
