#pragma once
// The battle map of level 1: sheets, hero home, exit marker and wave flags from its row of the level
// table; its build spots and decorations from the level content.
#include "battle/BaseMap.h"

class Level1 : public BaseMap {
public:
    static Level1* createGame(int difficulty);
    virtual bool initWithDifficulty(int difficulty);
    void addOrnament() override;
    void addTerrains() override;

protected:
    friend class BaseMap;
    Level1() = default;
};
