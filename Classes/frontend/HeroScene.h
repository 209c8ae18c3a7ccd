#pragma once
// The hero room: three heroes bought with gems and the one that goes into every battle of the slot chosen.
// Its sheet is loaded on entry and dropped when its back button leaves.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Node;
class Scene;
class Sprite;
class Touch;
} // namespace engine
class HeroIcons;

class HeroScene : public engine::Layer {
public:
    static constexpr const char* kSheet = "heroroom/heroroom.plist";
    static constexpr int kHeroCount = 3;

    static HeroScene* create();
    static engine::Scene* createScene();
    bool init() override;

    void initHeroesIcon();
    void initialState();
    void initBackground();
    void showHeroStat(int a, int b, int c, int d);
    void showBuyButton(HeroIcons* card);
    void showSelectButton(HeroIcons* card);

    HeroIcons* getHero(int index) const { return heroes[index]; }
    HeroIcons* getSelectedIcon() const { return selectedIcon; }
    HeroIcons* getFocusedIcon() const { return focusedIcon; }
    engine::Sprite* getBuyButton() const { return buyButton; }
    engine::Sprite* getSelectButton() const { return selectButton; }
    engine::Sprite* getBackButton() const { return backButton; }
    engine::Label* getGemsLabel() const { return gemsLabel; }
    engine::Label* getPriceLabel() const { return priceLabel; }
    engine::Node* getStatNode() const { return statNode; }

private:
    HeroScene() = default;
    bool onIconTouchBegan(HeroIcons* card, engine::Touch* touch);
    bool onSelectButTouchBegan(engine::Touch* touch);
    void onSelectButTouchEnded(engine::Touch* touch);
    bool onBuyButTouchBegan(engine::Touch* touch);
    void onBuyButTouchEnded(engine::Touch* touch);
    bool onConfirmTouchBegan(engine::Touch* touch);
    void onConfirmTouchEnded(engine::Touch* touch);
    void releaseButtons(engine::Touch* touch);
    void showDetails(HeroIcons* card);
    void setPriceGroupVisible(bool visible);

    // Descendants of this layer.
    engine::Label* skillLabel = nullptr;
    engine::Label* skillTextLabel = nullptr;
    engine::Label* biographyLabel = nullptr;
    engine::Sprite* cardSprite = nullptr;
    engine::Sprite* buyButton = nullptr;
    engine::Sprite* selectButton = nullptr;
    engine::Sprite* contentPanel = nullptr;
    engine::Sprite* titleFrame = nullptr;
    engine::Node* statNode = nullptr;
    engine::Sprite* backButton = nullptr;
    engine::Size visibleSize;
    float uiScale = 1.0f;
    int heroCount = kHeroCount;
    HeroIcons* heroes[5] = {};
    HeroIcons* selectedIcon = nullptr;
    HeroIcons* focusedIcon = nullptr;
    int gems = 0;
    engine::Label* gemsLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Sprite* priceTag = nullptr;
    engine::Sprite* priceGem = nullptr;
    // One finger per button; a buy or select press keeps the card it was pressed for.
    int buyTouch = -1;
    int selectTouch = -1;
    int backTouch = -1;
    HeroIcons* pressedCard = nullptr;
};
