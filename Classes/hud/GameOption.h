#pragma once
// The battle's options panel, kept one screen above the visible area by the HUD and slid down by its
// pause button: music, effects and vibration switches that write their settings and act at once, close
// (back to the battle), restart the level in the same play mode, or quit the battle.
#include <functional>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
} // namespace engine

class GameOption : public engine::Layer {
public:
    static constexpr int kRestartTag = 0;
    static constexpr int kQuitTag = 1;
    static constexpr int kMusicTag = 1;
    static constexpr int kEffectsTag = 2;
    static constexpr int kVibrationTag = 3;
    static constexpr int kToggleCount = 3;
    static constexpr const char* kOffFrame = "options_optButtons_off.png";

    static GameOption* create();
    bool init() override;

    void initOption();
    void initButton();
    // Puts the "off" overlay on a switch's icon.
    void addOff(engine::Sprite* icon);
    // Nothing calls it: the HUD pauses the engine itself.
    void pauseGame();

    // The switch icon of a tag (1 music, 2 effects, 3 vibration), or null.
    engine::Sprite* getToggle(int tag) const;
    static bool isOff(const engine::Sprite* icon);
    engine::Sprite* getPanel() const { return panel; }

    int battleDifficulty = 0;
    int battleLevel = 0;
    // What the close button does; the HUD sets it to close the panel.
    std::function<void()> onClose;

protected:
    GameOption() = default;
    void addToggle(int tag, const char* frame, engine::Vec2 at);
    void onToggleReleased(engine::Node* icon);
    void onButtonReleased(engine::Node* button);

    engine::Sprite* panel = nullptr;
    engine::Sprite* toggles[kToggleCount] = {};
};
