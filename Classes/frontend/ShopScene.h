#pragma once
// The consumables shop: six items bought with gems as often as the balance allows, carried into battle in
// the backpack. The done button stores the balance and the six counts; the back key leaves without storing.
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Node;
class Scene;
class Sprite;
class Touch;
} // namespace engine
class ShopIcon;

class ShopScene : public engine::Layer {
public:
    static constexpr int kItems = 6;
    struct Item {
        const char* name;
        int price;
        const char* description;
        float x, y;
    };
    // By index (the backpack's order); the type is index + 1.
    static const Item kItemTable[kItems];

    static ShopScene* create();
    static engine::Scene* createScene();
    bool init() override;

    void initBackpackIcon();
    void initPicture(engine::Node* board);
    void setBorad(int type);
    // One purchase attempt of the item at `index`; true when bought.
    bool buySth(int index);
    void setBackpackIcon(int index);
    // The done button: stores the gems and the six counts, then leaves.
    void commit();

    int getGems() const { return gems; }
    int getStock(int index) const { return stock[index]; }
    ShopIcon* getShopIcon(int index) const { return shopIcons[index].get(); }
    engine::Label* getGemLabel() const { return gemLabel; }
    engine::Label* getStockLabel(int index) const { return stockLabels[index].get(); }
    engine::Sprite* getBackpackIconAt(int index) const { return backpackIcons[index].get(); }
    engine::Label* getNameLabel() const { return nameLabel; }

private:
    ShopScene() = default;
    bool onItemTouchBegan(ShopIcon* item, engine::Touch* touch);
    void onItemTouchEnded(ShopIcon* item, engine::Touch* touch);
    void buyGlowing();
    // The stored balance less what this visit spent (never below 0).
    int balance() const;

    // Descendants of this layer (the board's labels too).
    engine::Label* nameLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Label* descriptionLabel = nullptr;
    engine::Label* gemLabel = nullptr;
    int stock[kItems] = {};
    std::vector<engine::RefPtr<engine::Sprite>> backpackIcons;
    std::vector<engine::RefPtr<ShopIcon>> shopIcons;
    std::vector<engine::RefPtr<engine::Label>> stockLabels;
    engine::Sprite* boardPicture = nullptr;
    int gems = 0;
    // Gems this visit has spent; the balance stored at the end is the stored one less this, so gems
    // credited while the shop is open are kept.
    int spent = 0;
    int itemTouch = -1;
};
