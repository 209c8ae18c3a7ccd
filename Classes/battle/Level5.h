#pragma once
// The battle map of level 5: sheets, hero home, exit marker and wave flags from its row of the level
// table; its build spots and decorations from the level content, which also scripts one of its waves.
#include "battle/BaseMap.h"

class Level5 : public BaseMap {
public:
    static Level5* createGame(int difficulty);
    virtual bool initWithDifficulty(int difficulty);
    void addOrnament() override;
    void addTerrains() override;
    void waveEvent() override;

protected:
    friend class BaseMap;
    Level5() = default;
};
