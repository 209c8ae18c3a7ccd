#pragma once
// The encyclopedia hub: buttons that push the tower pages, the enemy pages and the tips book over it, and
// its close button back to the campaign map.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class EncyclopediaScene : public engine::Layer {
public:
    static EncyclopediaScene* create();
    static engine::Scene* createScene();
    bool init() override;

private:
    EncyclopediaScene() = default;
};
