#pragma once
// The battle map of level 5: sheets, hero home, exit marker and wave flags from its row of the level table,
// build spots and decorations from the level content, and the boss's animations. Its second wave pans the
// map up to the boss door, shows the eyes, opens the door and drops its stones; the monsters come 6 s later.
#include "battle/BaseMap.h"

class Level5 : public BaseMap {
public:
    static constexpr int kBossDoorWave = 1;
    // The spawner's first delay on that wave.
    static constexpr float kBossDoorSpawnDelay = 6.0f;
    // The map's pan to its top edge and the wait between the eyes and the door.
    static constexpr float kBossPanTime = 0.5f;
    static constexpr float kBossEyesTime = 4.0f;

    static Level5* createGame(int difficulty);
    virtual bool initWithDifficulty(int difficulty);
    void addOrnament() override;
    void addTerrains() override;
    void waveEvent() override;

    // The boss door: the pan, and the call-backs of the door's sequence.
    void beforeBoss();
    void eyeEffect();
    void stonesEffect();

protected:
    friend class BaseMap;
    Level5() = default;
    // Starts the door's sequence; returns the spawner's first delay.
    float openBossDoor();
};
