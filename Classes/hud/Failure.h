#pragma once
// The defeat panel the battle map lays over the HUD when the lives run out: dims and shields the battle,
// drops a board with "DEFEAT!" and a hint into view, pauses the engine once it has arrived, and offers
// retry (same level and play mode) or back (leave the battle).
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
} // namespace engine

class Failure : public engine::Layer {
public:
    static constexpr int kRetryTag = 0;
    static constexpr int kBackTag = 1;
    static constexpr float kDrop = 500;
    static constexpr float kDropTime = 0.2f;

    static Failure* create();
    bool init() override;

    void initOption();
    void initMap();
    void pauseGame();

    int battleLevel = 0;
    int battleDifficulty = 0;

protected:
    Failure() = default;
    void onButtonReleased(engine::Node* button);

    engine::Sprite* panel = nullptr;
};
