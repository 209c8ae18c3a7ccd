#pragma once
// The campaign map's fixed overlay: four buttons along the bottom right that push the hero room, shop,
// upgrade tree and encyclopedia, and the stars and gems panel at the top right with its "+" button, which
// opens the gem panel. Each build and each of the four buttons counts a visit towards the rating prompt. The gem label
// follows "GEMS_CHANGED" while the menu is on screen.
#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class MenuItemSprite;
class Scene;
class Sprite;
} // namespace engine

class GameViewMenu : public engine::Layer {
public:
    static GameViewMenu* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // Counts one visit; shows the rating prompt on this layer when the count reaches 10.
    void checkWinCounter();
    // Both labels from the slot's stored values.
    void refreshLabels();

    static constexpr const char* kGemsChanged = "GEMS_CHANGED";
    static constexpr int kMaxStars = 65;
    static constexpr float kButtonRise = 130;
    static constexpr float kPanelDrop = 70;
    static constexpr float kSlide = 0.3f;

    engine::Label* getStarsLabel() const { return starsLabel; }
    engine::Label* getGemsLabel() const { return gemsLabel; }
    engine::Sprite* getStarsContainer() const { return starsContainer; }

private:
    GameViewMenu() = default;
    engine::MenuItemSprite* makeButton(const char* normal, const char* selected, engine::Scene* (*screen)());
    void slideIn();

    // Descendants of this layer.
    engine::MenuItemSprite* encyclopediaItem = nullptr;
    engine::MenuItemSprite* shopItem = nullptr;
    engine::MenuItemSprite* upgradesItem = nullptr;
    engine::MenuItemSprite* heroItem = nullptr;
    engine::Sprite* starsContainer = nullptr;
    bool slideInPending = true;
    engine::Label* starsLabel = nullptr;
    engine::Label* gemsLabel = nullptr;
    // Registered from entering the running scene until leaving it.
    engine::RefPtr<engine::EventListenerCustom> gemsListener;
};
