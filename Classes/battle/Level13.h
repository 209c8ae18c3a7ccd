#pragma once
// The battle map of level 13, the one without a hero: sheets, exit marker and wave flags from its row of
// the level table; its build spots and decorations from the level content.
#include "battle/BaseMap.h"

class Level13 : public BaseMap {
public:
    static Level13* createGame(int difficulty);
    virtual bool initWithDifficulty(int difficulty);
    void addOrnament() override;
    void addTerrains() override;

protected:
    friend class BaseMap;
    Level13() = default;
};
