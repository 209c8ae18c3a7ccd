/*
 * Builds one save-slot card as a centred picture with either a summary or a "new game" label,
 * chosen by the slot's stored flag, and a hidden delete question. Both variants carry the tag
 * NEWGAME on the picture, so the delete handlers hide, show or replace whichever is there without
 * knowing which. The slot number picks the storage keys, so it has to be set before the card reads
 * them. A touch on the picture ends in startSlot, unless the question is open.
 */
#include "frontend/SlotMenu.h"

#include <algorithm>
#include <new>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/store/UserDefault.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/GameManager.h"
#include "frame/SaveSlot.h"
#include "frame/SlotKeys.h"
#include "frame/TransitionGame.h"
#include "frontend/GameView.h"
#include "frontend/TouchArea.h"

using engine::Vec2;

namespace {
constexpr engine::Color3B kTextColour(219, 205, 139);
constexpr const char* kFont = "Comic_Book.ttf";

engine::Label* cardLabel(const std::string& text, float size, Vec2 position) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
    label->setColor(kTextColour);
    label->setPosition(position);
    return label;
}

engine::MenuItemSprite* frameItem(const char* normal, const char* selected, engine::MenuCallback callback) {
    return engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName(normal),
                                          engine::Sprite::createWithSpriteFrameName(selected), callback);
}
} // namespace

SlotMenu* SlotMenu::createMenu(int n) {
    return engine::autoreleased(new (std::nothrow) SlotMenu(), &SlotMenu::initWithNum, n);
}

bool SlotMenu::initWithNum(int n) {
    if (!Sprite::init()) return false;
    num = n;
    setName("SlotMenu");
    background = engine::Sprite::createWithSpriteFrameName("mainmenu_saveslot_0001.png");
    background->setName("slotCard");
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    background->setPosition(0, 0);
    addChild(background);
    const engine::Size card = background->getContentSize();

    deleteItem = frameItem("mainmenu_saveslot_delete_0001.png", "mainmenu_saveslot_delete_0002.png",
                           [this](engine::Ref* sender) { button_Savelot_Delete_callback(sender); });
    deleteItem->setName("deleteItem");
    // The menu hangs on the card itself, whose origin is the middle of the picture, so the upper
    // right corner is half a card away: a 200 by 240 picture puts the button at (80, 100).
    deleteItem->setPosition(card.width / 2 - 20, card.height / 2 - 20);
    engine::Menu* deleteMenu = engine::Menu::createWithItems({deleteItem});
    deleteMenu->setPosition(0, 0);
    addChild(deleteMenu);

    // The question and its two answers hang below the picture, whose coordinates start at its
    // lower left corner, so their places are plain fractions of the card, unlike the delete
    // button's.
    deleteLabel = cardLabel("DELETE SLOT?", 32, Vec2(card.width / 2, card.height / 3 * 2));
    auto* confirm = frameItem("mainmenu_saveslot_confirmdelete_0001.png", "mainmenu_saveslot_confirmdelete_0001.png",
                              [this](engine::Ref* sender) { conform_delete(sender); });
    confirm->setName("confirmItem");
    confirm->setPosition(card.width / 4, card.height / 3);
    auto* cancel = frameItem("mainmenu_saveslot_confirmdelete_0002.png", "mainmenu_saveslot_confirmdelete_0002.png",
                             [this](engine::Ref* sender) { cancel_delete(sender); });
    cancel->setName("cancelItem");
    cancel->setPosition(card.width * 3 / 4, card.height / 3);
    engine::Menu* confirmMenu = engine::Menu::createWithItems({confirm, cancel});
    confirmMenu->setPosition(0, 0);
    engine::Node* hint = engine::Node::create();
    hint->addChild(deleteLabel);
    hint->addChild(confirmMenu);
    hint->setPosition(0, 0);
    hint->setVisible(false);
    background->addChild(hint, 0, LABEL_HINT);

    // A slot with no stored value reads as 0 and counts as free.
    if (engine::UserDefault::getInstance()->getIntegerForKey(SlotKeys(num).slot(), 0) != 0) {
        addSummary();
    } else {
        createNewGame();
        deleteItem->setVisible(false);
    }

    TouchArea::listen(
        background,
        [this](engine::Touch* touch) {
            // While the question is open the card refuses touches, so answering it can't also
            // start the slot.
            if (group(LABEL_HINT)->isVisible() || !TouchArea::inside(background, touch)) return false;
            background->setSpriteFrame("mainmenu_saveslot_0002.png");
            return true;
        },
        [this](engine::Touch*) { startSlot(); }, true);
    return true;
}

// Gives null when no child carries the tag, which is why callers test the NEWGAME group. The
// LABEL_HINT group exists from initWithNum on and is used untested.
engine::Node* SlotMenu::group(int tag) const {
    return background->getChildByTag(tag);
}

void SlotMenu::addSummary() {
    const engine::Size card = background->getContentSize();
    engine::Sprite* summary = engine::Sprite::create();
    summary->setPosition(0, 0);
    summary->addChild(cardLabel(engine::formatString("SLOT %d", num), 32, Vec2(card.width / 2, card.height / 3 * 2)));
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("mainmenu_saveslot_icons_0001.png");
    icon->setPosition(card.width / 4, card.height / 3);
    summary->addChild(icon);
    // The stored count stays as the battles wrote it; the card shows no more than the campaign holds.
    const int stars = engine::UserDefault::getInstance()->getIntegerForKey(SlotKeys(num).star(), 0);
    // A stored 70 shows as 65/65 and a stored -3 as 0/65.
    engine::Label* count = cardLabel(engine::formatString("%d/%d", std::clamp(stars, 0, kMaxStars), kMaxStars), 32,
                                     Vec2(card.width / 4 * 2.5f, card.height / 3));
    count->setName("starCount");
    summary->addChild(count);
    background->addChild(summary, 0, NEWGAME);
}

// Doesn't remove an earlier group, so the caller must have cleared the NEWGAME tag first.
void SlotMenu::createNewGame() {
    const engine::Size card = background->getContentSize();
    engine::Label* label = cardLabel("new game", 42, Vec2(card.width / 2, card.height / 2));
    label->setName("newGame");
    background->addChild(label, 0, NEWGAME);
}

void SlotMenu::startSlot() {
    ELOG("start game");
    engine::AudioEngine::get().stopMusic();
    // Makes the slot the one in play, gives a new slot its gems and marks it used.
    SaveSlot::start(num);
    // The slot is started before the map scene is created, so a scene that looks up the slot in
    // play while it is being built finds this one.
    engine::Scene* map = GameView::createScene();
    if (auto* transition = TransitionGame::create(kTransitionTime, map))
        engine::Director::getInstance()->replaceScene(transition);
}

void SlotMenu::button_Savelot_Delete_callback(engine::Ref*) {
    if (engine::Node* summary = group(NEWGAME)) summary->setVisible(false);
    deleteItem->setVisible(false);
    group(LABEL_HINT)->setVisible(true);
}

void SlotMenu::cancel_delete(engine::Ref*) {
    if (engine::Node* summary = group(NEWGAME)) summary->setVisible(true);
    deleteItem->setVisible(true);
    group(LABEL_HINT)->setVisible(false);
}

// The old group goes before the label is added, so one child carries NEWGAME and group finds the
// new one. The delete button stays hidden, as button_Savelot_Delete_callback left it, since a free
// slot offers nothing to delete.
void SlotMenu::conform_delete(engine::Ref*) {
    group(LABEL_HINT)->setVisible(false);
    if (engine::Node* summary = group(NEWGAME)) summary->removeFromParentAndCleanup(true);
    createNewGame();
    deleteRecord(num);
}

void SlotMenu::deleteRecord(int n) {
    // Every level the battle can record (0 to 16) and every other key of the slot.
    SaveSlot::erase(n);
}
