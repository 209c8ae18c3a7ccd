#pragma once
// The title screen. For now the least title that serves: the game's name over the splash picture.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class WelcomeScene : public engine::Layer {
public:
    // A new scene whose only child is the title layer.
    static engine::Scene* createScene();
    static WelcomeScene* create();
    bool init() override;

private:
    WelcomeScene() = default;
};
