#pragma once
// The intro comic: two pages of panels that slide, drop or jump into place on a black screen, each
// followed by a continue button. The first page's button turns to the second page; the second page's
// calls backToGame, which leads nowhere yet. Nothing in the game opens it yet.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Sprite;
} // namespace engine

class BeginAnimation : public engine::Layer {
public:
    static engine::Scene* createScene();
    static BeginAnimation* create();
    bool init() override;

    void startAnimation1();
    void startAnimation2();
    void backToGame();

    int getBackToGameCalls() const { return backToGameCalls; }

private:
    BeginAnimation() = default;

    // Descendants of this layer while the first page shows.
    engine::Sprite* continueButton = nullptr;
    engine::Sprite* panel1 = nullptr;
    engine::Sprite* panel2 = nullptr;
    engine::Sprite* panel3 = nullptr;
    int backToGameCalls = 0;
};
