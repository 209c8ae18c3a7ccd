#pragma once
// The first scene: shows the splash, loads every sound, sprite sheet and load-time animation set in its
// first tick, then replaces itself with the title scene without a transition.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class LoadingScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static LoadingScene* create();
    bool init() override;

    // Every frame: loads on the first, then asks for the title scene.
    void logic(float dt);
    // Loads sounds, sheets and animation sets, in that order.
    void loadSouce();

    int getLoadState() const { return loadState; }

    static constexpr const char* kSplashImage = "Default@2x.png";

private:
    LoadingScene() = default;
    // 0 nothing loaded, 1 sounds loaded, 2 everything loaded.
    int loadState = 0;
};
