#pragma once
// The battle map of level 0: sheets, hero home, exit marker and wave flags from its row of the level
// table; its build spots and decorations from the level content. Leaving, it keeps the hero sheets.
#include "battle/BaseMap.h"

class Level0 : public BaseMap {
public:
    static Level0* createGame(int difficulty);
    virtual bool initWithDifficulty(int difficulty);
    void addOrnament() override;
    void addTerrains() override;
    void onExit() override;

protected:
    friend class BaseMap;
    Level0() = default;
};
