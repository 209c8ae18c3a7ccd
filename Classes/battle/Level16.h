#pragma once
// The battle map of level 16: level 15's map image, road mask and level files with its own hero home,
// exit marker, wave flags and build spots; a win is recorded under level 15.
#include "battle/BaseMap.h"

class Level16 : public BaseMap {
public:
    static Level16* createGame(int difficulty);
    virtual bool initWithDifficulty(int difficulty);
    void addOrnament() override;
    void addTerrains() override;

protected:
    friend class BaseMap;
    Level16() = default;
};
