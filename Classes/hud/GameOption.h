#pragma once
// The battle's options panel, kept one screen above the visible area by the HUD and slid down by its
// pause button: close (back to the battle), restart the level in the same play mode, or quit.
// The sound, music and vibration switches join it later.
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
} // namespace engine

class GameOption : public engine::Layer {
public:
    static constexpr int kRestartTag = 0;
    static constexpr int kQuitTag = 1;

    static GameOption* create();
    bool init() override;

    void initOption();
    void initButton();

    int battleDifficulty = 0;
    int battleLevel = 0;

protected:
    GameOption() = default;
    void onButtonReleased(engine::Node* button);

    engine::Sprite* panel = nullptr;
};
