#pragma once
// The battle map of level 2: sheets, hero home, exit marker and wave flags from its row of the level
// table; its build spots and decorations from the level content.
#include "battle/BaseMap.h"

class Level2 : public BaseMap {
public:
    static Level2* createGame(int difficulty);
    virtual bool initWithDifficulty(int difficulty);
    void addOrnament() override;
    void addTerrains() override;

protected:
    friend class BaseMap;
    Level2() = default;
};
