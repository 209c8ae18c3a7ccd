#pragma once
// The campaign map: a draggable picture of the land with a flag per reached level and the road between
// them, a breathing start-here balloon on a fresh slot, and, after a level's first win, the reveal of the
// won flag, the road to the next level and the next flag. The back key returns to the title.
#include <set>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefVector.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Sprite;
} // namespace engine

class GameManager;
class MapFlag;
class Road;

class GameView : public engine::Layer {
public:
    // The map layer, then the map menu above it.
    static engine::Scene* createScene();
    static GameView* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void addRoad();
    void addMapFlag();
    // The last step of a reveal: flag n drops in at its place (ignored without a place).
    void addNewMapFlag(int n);

    // The campaign's flags: levels 0 to 14 have a place on the map.
    static constexpr int kFlagCount = 15;
    static constexpr int kFlagLimit = 16;
    static const engine::Vec2 kFlagPositions[kFlagCount];
    static constexpr float kRevealWait = 1.5f;
    static constexpr float kTransitionTime = 2.0f;
    static constexpr float kRoadX = 635, kRoadY = 500;
    static constexpr float kBalloonX = 270, kBalloonY = 970;

    const engine::RefVector<MapFlag>& getFlags() const { return flags; }
    Road* getRoad() const { return road; }

private:
    GameView() = default;
    int storedInt(const std::string& key) const;
    void reveal();
    void dragBy(const engine::Vec2& delta);
    engine::Vec2 clampedPosition(engine::Vec2 position) const;

    // Descendants of this layer.
    engine::Sprite* background = nullptr;
    engine::Size winSize;
    Road* road = nullptr;
    engine::RefVector<MapFlag> flags;
    std::vector<engine::Vec2> flagPositions;
    GameManager* gameManager = nullptr;
    int flagLimit = kFlagLimit;
    std::set<int> fingersDown;
};
