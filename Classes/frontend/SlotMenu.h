#pragma once
// One save-slot card of the title screen's board. A used slot shows "SLOT n", an icon and its stars; a
// free one "new game". Touching the card starts the slot and goes to the campaign map; the delete button
// asks "DELETE SLOT?" and, when confirmed, clears every key of the slot and shows "new game".
#include "engine/scene/Sprite.h"

namespace engine {
class Label;
class MenuItemSprite;
} // namespace engine

// Tags of the card's two groups on its picture.
constexpr int NEWGAME = 301;
constexpr int LABEL_HINT = 201;

class SlotMenu : public engine::Sprite {
public:
    static SlotMenu* createMenu(int n);

    virtual bool initWithNum(int n);
    virtual int getNum() const { return num; }
    virtual void setNum(int n) { num = n; }

    void createNewGame();
    void button_Savelot_Delete_callback(engine::Ref* sender);
    void cancel_delete(engine::Ref* sender);
    void conform_delete(engine::Ref* sender);
    void deleteRecord(int n);
    // Starts this card's slot and leaves for the campaign map (the end of a touch on the card).
    void startSlot();

    // The largest star count the campaign holds; a card never shows more.
    static constexpr int kMaxStars = 65;
    static constexpr float kTransitionTime = 2.0f;

    engine::Sprite* getBackground() const { return background; }
    engine::MenuItemSprite* getDeleteItem() const { return deleteItem; }

private:
    SlotMenu() = default;
    void addSummary();
    engine::Node* group(int tag) const;

    // Descendants of this card.
    engine::Label* deleteLabel = nullptr;
    engine::MenuItemSprite* deleteItem = nullptr;
    engine::Sprite* background = nullptr;
    int num = 0;
};
