#pragma once
// The battle map of level 3: sheets, hero home, exit marker and wave flags from its row of the level
// table; its build spots and decorations from the level content.
#include "battle/BaseMap.h"

class Level3 : public BaseMap {
public:
    static Level3* createGame(int difficulty);
    virtual bool initWithDifficulty(int difficulty);
    void addOrnament() override;
    void addTerrains() override;

protected:
    friend class BaseMap;
    Level3() = default;
};
