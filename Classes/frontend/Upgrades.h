#pragma once
// The star upgrade tree: thirty upgrades in six columns of five, bought from the bottom row up with the
// slot's unspent stars, each stored at once; a reset returns every star and clears all thirty. The
// detail panel on the right shows the selected upgrade with its buy button.
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Scene;
class Sprite;
class Touch;
} // namespace engine
class Icons;

struct UpgradeRow {
    const char* name;
    int stars;
    const char* text;
};

class Upgrades : public engine::Layer {
public:
    static constexpr int kRows = 5;
    static constexpr int kColumns = 6;
    // By column, then row (row 0 at the bottom).
    static const UpgradeRow kUpgrades[kColumns][kRows];

    static Upgrades* create();
    static engine::Scene* createScene();
    bool init() override;

    void initalOriginalSta();
    // First-run writes, then every icon's state from the stored keys and the stars left.
    void initalState();
    void showBuyBut(Icons* icon);

    Icons* getIcon(int row, int column) const { return icons[row][column]; }
    Icons* getSelectedIcon() const { return selectedIcon; }
    int getStarsLeft() const { return starsLeft; }
    engine::Sprite* getBuyButton() const { return buyButton; }
    engine::Sprite* getResetButton() const { return resetButton; }
    engine::Sprite* getDoneButton() const { return doneButton; }
    engine::Label* getStarsLeftLabel() const { return starsLeftLabel; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getTextLabel() const { return textLabel; }
    engine::Label* getPriceLabel() const { return priceLabel; }

private:
    Upgrades() = default;
    bool onIconTouchBegan(Icons* icon, engine::Touch* touch);
    bool onBuyButTouchBegan(engine::Touch* touch);
    void onBuyButTouchEnded(engine::Touch* touch);
    bool resetSta(engine::Touch* touch);
    void resetStaEnded(engine::Touch* touch);
    bool onConfirmTouchBegan(engine::Touch* touch);
    void onConfirmTouchEnded(engine::Touch* touch);
    void releaseButtons(engine::Touch* touch);
    void select(Icons* icon);
    void storeStarsLeft();

    int defaultState[kRows][kColumns] = {};
    // Descendants of this layer.
    Icons* icons[kRows][kColumns] = {};
    Icons* selectedIcon = nullptr;
    int totalStars = 0;
    int starsLeft = 0;
    engine::Label* starsLeftLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* textLabel = nullptr;
    engine::Sprite* preview = nullptr;
    engine::Sprite* buyButton = nullptr;
    engine::Sprite* resetButton = nullptr;
    engine::Sprite* doneButton = nullptr;
    // One finger per button: the touch that pressed it (-1: none); the buy press keeps its upgrade.
    int buyTouch = -1;
    Icons* pressedIcon = nullptr;
    int resetTouch = -1;
    int doneTouch = -1;
};
