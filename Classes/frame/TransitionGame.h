#pragma once
// The game's scene change: two doors slide in from the screen edges over the old scene in d/3, the scenes
// swap behind them, the doors stay shut for a second and slide back out in d/3, uncovering the new scene.
// The whole change takes 2d/3 + 1 s; touches reach neither scene meanwhile.
#include "engine/director/TransitionScene.h"

namespace engine {
class RenderTexture;
}

class TransitionGame : public engine::TransitionScene {
public:
    static TransitionGame* create(float duration, engine::Scene* incoming);
    // The same, with the render texture's picture shown in the middle under the doors.
    static TransitionGame* createWithRenderTexture(float duration, engine::Scene* incoming,
                                                   engine::RenderTexture* picture);
    void initRenderTexture(engine::RenderTexture* picture);

    void onEnter() override;
    // The doors have met: swap the scenes behind them.
    void OnSencondActionFinish();
    // The doors are open again.
    void LRFinish();

    static constexpr float kHoldSeconds = 1.0f;
    static constexpr float kDoorDesignWidth = 960.0f;
    static constexpr const char* kOpenSound = "sound/GUITransitionOpen.wav";
    static constexpr const char* kCloseSound = "sound/GUITransitionClose.wav";

private:
    TransitionGame() = default;
};
