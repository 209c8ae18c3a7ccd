#pragma once
// The battle HUD's backpack: the button, the panel it opens and the six item icons with their stored counts
// and count labels. The HUD lays the pictures out and hears their taps; this node keeps their looks and the
// counts the slot stores. An item is paid when it is used, a thrown one when it leaves the hand.
#include "engine/base/WeakPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class Backpack : public engine::Node {
public:
    static constexpr int kItemCount = 6;
    // The items, by the shop's index.
    static constexpr int kNuclearBomb = 0;
    static constexpr int kIceRod = 1;
    static constexpr int kSphereBomb = 2;
    static constexpr int kIceBomb = 3;
    static constexpr int kHeartGlass = 4;
    static constexpr int kGolds = 5;
    // The tag of an icon's count label.
    static constexpr int kItemCountTag = 101;

    // The backpack of `button` and `panel` (the HUD's); its icons are made on the panel from the stored counts.
    static Backpack* create(engine::Sprite* button, engine::Sprite* panel);
    bool initWith(engine::Sprite* button, engine::Sprite* panel);

    // Open: the button pressed and the panel shown.
    bool isOpen() const;
    void open();
    void close();

    // The stored count of an item, never below 0 (0 outside 0 to 5); storing one updates its label and, at 0,
    // greys its icon.
    int itemCount(int index) const;
    void storeItemCount(int index, int count);
    static bool isThrownItem(int index);

    engine::Sprite* getButton() const { return button.get(); }
    engine::Sprite* getPanel() const { return panel.get(); }
    engine::Sprite* getItem(int index) const { return index >= 0 && index < kItemCount ? items[index].get() : nullptr; }

protected:
    Backpack() = default;
    void addIcons();

    engine::WeakPtr<engine::Sprite> button;
    engine::WeakPtr<engine::Sprite> panel;
    engine::WeakPtr<engine::Sprite> items[kItemCount];
};
