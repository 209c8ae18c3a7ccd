#pragma once
// The battle map of level 4: sheets, hero home, exit marker and wave flags from its row of the level table,
// build spots and decorations from the level content. Its first wave opens the ship's door, and the
// monsters come a second later.
#include "battle/BaseMap.h"

class Level4 : public BaseMap {
public:
    static constexpr int kShipDoorWave = 0;
    // The spawner's first delay on that wave (the other waves start it with none).
    static constexpr float kShipDoorSpawnDelay = 1.0f;

    static Level4* createGame(int difficulty);
    virtual bool initWithDifficulty(int difficulty);
    void addOrnament() override;
    void addTerrains() override;
    void waveEvent() override;

protected:
    friend class BaseMap;
    Level4() = default;
    // Plays the door's frames; returns the spawner's first delay.
    float openShipDoor();
};
