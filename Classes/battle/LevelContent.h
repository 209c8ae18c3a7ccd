#pragma once
// What each level map adds to the battle map of its own, as tables: the build spots (one table per level, in
// the order they are made) and the decorations, chosen by the map's class number (BaseMap::getMapNumber).
// The levels with behaviour of their own (Level0, Level4, Level5, Level10) keep it in their classes and use
// the helpers here.
#include <cstddef>

class BaseMap;

namespace engine {
class Animate;
class Node;
class Sprite;
} // namespace engine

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

    // A frame animation played once; frames missing from the cache are skipped.
    struct FrameRun {
        const char* format;
        int first;
        int last;
        float delay;
    };

    // Names of the decorations the scripts run on later.
    static constexpr const char* kShipDoorName = "shipDoor";
    static constexpr const char* kDoorName = "door";
    static constexpr const char* kStageTowerName = "stageTower";
    // The stage tower's animation, stored in the animation cache by level 10's set-up.
    static constexpr const char* kStageAnimation = "level_stage";

    // The build spots of a level class (0 to 16); none for any other number.
    static Spots spotsOf(int mapNumber);

    // The map's hooks.
    static void addOrnament(BaseMap& map);
    static void addTerrains(BaseMap& map);

    // The decoration sprite called `name` among the children of `parent`, or null.
    static engine::Sprite* findSprite(engine::Node* parent, const char* name);
    static engine::Animate* animateOnce(const FrameRun& run);
};
