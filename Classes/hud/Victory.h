#pragma once
// The victory panel the battle map lays over the HUD after a win: a dim layer that takes every touch, the
// result badge growing in, the continue and restart buttons sliding out, 1 to 3 stars for a campaign win
// and, when the win paid gems, the gem display with its two digits. It records the paid award as taken,
// plays the victory sound, asks for an interstitial and counts the win. The engine is not paused behind it.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Ref;
class Sprite;
class MenuItemSprite;
} // namespace engine

class Victory : public engine::Layer {
public:
    static constexpr float kStep = 0.5f;
    static constexpr float kBadgeStartScale = 0.2f;
    static constexpr float kGemSlide = 300;
    static constexpr float kGemSlideTime = 1.0f;

    static Victory* create();
    static Victory* createVictory(int stars, int gems, int gemTotal, bool award, int difficulty, int level);
    virtual bool initVictory(int stars, int gems, int gemTotal, bool award, int difficulty, int level);

    // The badge frame of a star value, and how many stars it pops.
    static const char* badgeFrame(int stars);
    static int starCount(int stars);

    void VSpriteAnimation();
    void CItemAnimation();
    void RItemAnimation();
    void showStar(int stars);
    void showGems();
    void OnContinueTouch(engine::Ref* sender);
    void OnRestartTouch(engine::Ref* sender);

    int battleLevel = 0;
    int battleDifficulty = 0;

    int getStars() const { return stars; }
    int getGems() const { return gems; }
    bool isAwardPaid() const { return award; }
    engine::Vec2 getPanelCenter() const { return panelCenter; }
    engine::Sprite* getGnome() const { return gnome; }
    engine::Sprite* getResultBadge() const { return resultBadge; }
    engine::MenuItemSprite* getContinueItem() const { return continueItem; }
    engine::MenuItemSprite* getRestartItem() const { return restartItem; }

protected:
    Victory() = default;

    engine::Sprite* gnome = nullptr;
    engine::Vec2 panelCenter;
    engine::Sprite* resultBadge = nullptr;
    engine::MenuItemSprite* continueItem = nullptr;
    engine::MenuItemSprite* restartItem = nullptr;
    int stars = 0;
    int gems = 0;
    bool award = false;
};
