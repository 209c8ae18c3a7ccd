#pragma once
// The defeat panel the battle map lays over the HUD when the lives run out: dims and shields the battle,
// drops the framed board with "DEFEAT!" and a hint into view, pauses the engine once it has arrived, and
// offers retry (same level and play mode) or back (leave the battle). The buttons wait for the board.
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
    // The board has arrived: the engine pauses (not when the battle has already been left).
    void pauseGame();
    bool hasBoardArrived() const { return boardArrived; }
    engine::Sprite* getPanel() const { return panel; }

    int battleLevel = 0;
    int battleDifficulty = 0;

protected:
    Failure() = default;
    void onButtonReleased(engine::Node* button);

    engine::Sprite* panel = nullptr;
    bool boardArrived = false;
};
