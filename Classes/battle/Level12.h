#pragma once
// The battle map of level 12: sheets, hero home, exit marker and wave flags from its row of the level
// table; its build spots and decorations from the level content.
#include "battle/BaseMap.h"

class Level12 : public BaseMap {
public:
    static Level12* createGame(int difficulty);
    virtual bool initWithDifficulty(int difficulty);
    void addOrnament() override;
    void addTerrains() override;

protected:
    friend class BaseMap;
    Level12() = default;
};
