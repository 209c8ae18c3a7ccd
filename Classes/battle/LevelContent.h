#pragma once
// What each level map adds to the battle map of its own: the build spots (one table per level, in the order
// they are made), the decorations, the set-up extras of the boss levels, the scripted events of levels 4, 5
// and 10 when their wave is released, and level 0's leaving handler. The level classes call it from the
// map's hooks; everything is chosen by the map's class number (BaseMap::getMapNumber).
#include <cstddef>

class BaseMap;

class LevelContent {
public:
    // A build spot: its tag (the key of its build panel), its place on the map layer and its z order there.
    struct Spot {
        int tag;
        float x;
        float y;
        int z;
    };
    struct Spots {
        const Spot* rows;
        size_t count;
        const Spot* begin() const { return rows; }
        const Spot* end() const { return rows + count; }
    };

    // Names of the decorations the scripts run on later.
    static constexpr const char* kShipDoorName = "shipDoor";
    static constexpr const char* kDoorName = "door";
    static constexpr const char* kStageTowerName = "stageTower";
    // The stage tower's animation, stored in the animation cache by level 10's set-up.
    static constexpr const char* kStageAnimation = "level_stage";

    // First delays of the group spawner on a scripted wave (the other waves start it with none).
    static constexpr float kShipDoorSpawnDelay = 1.0f;
    static constexpr float kBossDoorSpawnDelay = 6.0f;
    // The boss door: the map's pan to its top edge and the wait between the eyes and the door.
    static constexpr float kBossPanTime = 0.5f;
    static constexpr float kBossEyesTime = 4.0f;

    // The build spots of a level class (0 to 16); none for any other number.
    static Spots spotsOf(int mapNumber);

    // The map's hooks.
    static void addOrnament(BaseMap& map);
    static void addTerrains(BaseMap& map);
    // Runs the script of the wave just released, if it has one; returns the spawner's first delay.
    static float waveEvent(BaseMap& map);
    // Level 0 when its map leaves the stage.
    static void onLeave(const BaseMap& map);

    // Level 5's boss door: the pan, and the call-backs of the door's sequence.
    static void beforeBoss(BaseMap& map);
    static void eyeEffect(BaseMap& map);
    static void stonesEffect(BaseMap& map);

private:
    static void setUpBossLevel(BaseMap& map);
    static float openShipDoor(BaseMap& map);
    static float openBossDoor(BaseMap& map);
    static void raiseStageTower(BaseMap& map);
};
