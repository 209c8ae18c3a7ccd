/*
 * Runs a shop visit on working copies: init reads the gems and item counts from the store,
 * purchases change only the layer's own numbers, and commit writes them back before leaving.
 * Pressing an item puts its details on the board at once, but the glow, which decides what the buy
 * button buys, moves on release. The gems spent are kept apart from the stored balance, which is
 * read again for each purchase and at the end.
 */
#include "frontend/ShopScene.h"

#include <algorithm>
#include <new>

#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/GameManager.h"
#include "frame/StoredCounts.h"
#include "frontend/FrontScreen.h"
#include "frontend/ShopIcon.h"
#include "frontend/TouchArea.h"

using engine::Vec2;

// A row's position is also its stock index, the index of its storage key and, plus one, the number
// in its frame names. Reordering rows would attach stored counts and pictures to other items.
const ShopScene::Item ShopScene::kItemTable[kItems] = {
    {"NUCLEAR BOMB", 50,
     "THE BIG BAD BOY OF\n BOMBS! YOU ONLY NEED\n ONE OF THESE TO CLEAR THE\n BATTLEFIELD AND CLAIM THE\n SPOILS OF "
     "WAR! JUST TELL\n US WHERE TO DROP IT!",
     640, 170},
    {"ICE ROD", 25,
     "FREEZE THE WORLD!\n\n THE MAGIC IN THIS ROD WILL\n FREZE ALL BADDIES AND\n PREVENT NEW ONES FROM\n "
     "APPROACHING ",
     830, 250},
    {"SPHERE BOMB", 5,
     "BLAST YOUR ENEMIES TO\n PIECES WITH THESE\n SPECIALLY DESIGNED\n GNOME EXPLOSIVES.\n\n DESTRUCTION "
     "GUARANTEED.",
     485, 130},
    {"ICE BOMB", 5, "THIS SPECIAL CONCOCTION\n WILL FREEZE YOUR ENEMIES\n HELPLESS IN PLACE FOR A\n WHILE", 385, 145},
    {"HEART GLASS", 35,
     "MAGICAL HEARTS TRAPPED\n IN A GLASS.\n\n BREAK GLASS IN AN\n EMERGENCY TO GAIN 5\n EXTRA LIVES.", 280, 155},
    {"GOLDS", 35,
     "LEAVE NOTHING TO CHANCE.\n BRING EXTRA GOLD TO THE\n BATTLEFIELD!\n\n EACH BIG WORTH 500\n GOLD PIECES.", 800,
     170},
};

namespace {

constexpr const char* kFont = "SohoGothicProMedium.ttf";
constexpr int kNuclearBomb = 0;
// The order in which the items are made.
constexpr int kMakeOrder[ShopScene::kItems] = {1, 4, 0, 3, 5, 2};
// Heights inside the backpack panel by item index, from the top down.
constexpr float kPanelY[ShopScene::kItems] = {422, 340, 272, 203, 129, 66};

const SlotKeys& keys() {
    return GameManager::getInstance()->keys();
}

// The position is in the board's coordinates, so the label slides in with the board. The board
// holds the label as its child; the layer keeps plain pointers.
engine::Label* boardLabel(engine::Node* board, const std::string& text, float size, Vec2 at) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
    label->setPosition(at);
    board->addChild(label, 1);
    return label;
}

// Waits 0.5 s, then eases to its place in 0.5 s.
void slideTo(engine::Node* node, Vec2 to) {
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                             engine::EaseQuarticActionOut::create(engine::MoveTo::create(0.5f, to))));
}

} // namespace

ShopScene* ShopScene::create() {
    return engine::autoreleased(new (std::nothrow) ShopScene(), &ShopScene::init);
}

// If the layer cannot be made, the caller still gets a scene, only an empty one.
engine::Scene* ShopScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (ShopScene* layer = create()) scene->addChild(layer);
    return scene;
}

bool ShopScene::init() {
    if (!Layer::init()) return false;
    setName("ShopScene");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* board = engine::Sprite::create("details_panel.png");
    board->setName("detailsBoard");
    board->setAnchorPoint(Vec2(1, 1));
    // With its anchor at the top right, the board starts one board width past the right edge, just
    // out of view: on a view 960 wide, a board 700 wide has its right edge at 1660 and its left at
    // 960.
    board->setPosition(visible.width + board->getContentSize().width, visible.height);
    slideTo(board, Vec2(visible.width, visible.height));
    addChild(board, 2);
    nameLabel = boardLabel(board, "", 24, Vec2(452, 270));
    nameLabel->setName("nameLabel");
    priceLabel = boardLabel(board, " ", 24, Vec2(672, 255));
    priceLabel->setName("priceLabel");
    descriptionLabel = boardLabel(board, "", 12, Vec2(672, 150));
    descriptionLabel->setName("descriptionLabel");

    // The gems and counts must be read before the backpack and the gem label are built, because
    // both print them.
    gems = StoredCounts::read(keys().gem(), 0, StoredCounts::kMaxGems);
    for (int i = 0; i < kItems; ++i)
        stock[i] = StoredCounts::read(keys().shop(i), 0, StoredCounts::kMaxItems);
    initBackpackIcon();
    gemLabel = boardLabel(board, engine::formatString("%d", gems), 30, Vec2(174, 293));
    gemLabel->setName("gemLabel");
    gemLabel->setColor(engine::Color3B(255, 255, 255));
    // This comes after the name, price and description labels, since it fills them for the first
    // selected item.
    initPicture(board);
    // The back key leaves without storing anything.
    FrontScreen::popOnBackKey(this);
    return true;
}

void ShopScene::initBackpackIcon() {
    engine::Sprite* panel = engine::Sprite::create("objects_panel.png");
    panel->setName("objectsPanel");
    panel->setAnchorPoint(Vec2(0, 0.5f));
    // The anchor is on the left side, so the panel starts exactly its own width to the left of its
    // final place at x = 30.
    panel->setPosition(30 - panel->getContentSize().width, 320);
    slideTo(panel, Vec2(30, 320));
    addChild(panel, 3);
    const float x = panel->getContentSize().width / 2;
    for (int i = 0; i < kItems; ++i) {
        engine::Sprite* icon =
            engine::Sprite::createWithSpriteFrameName(engine::formatString("inaps_backPackIcons_%04d.png", i + 1));
        icon->setName(engine::formatString("backpackIcon%d", i));
        icon->setPosition(x, kPanelY[i]);
        // An item out of stock hides its icon, while its label stays and reads 0.
        icon->setVisible(stock[i] > 0);
        panel->addChild(icon, 2);
        engine::Label* count = engine::Label::createWithTTF(engine::formatString("%d", stock[i]), kFont, 24);
        count->setName(engine::formatString("stockLabel%d", i));
        count->setPosition(x, kPanelY[i]);
        panel->addChild(count, 3);
        backpackIcons.emplace_back(icon);
        stockLabels.emplace_back(count);
    }
}

void ShopScene::initPicture(engine::Node* board) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("inaps_BG.png");
    background->setPosition(0.5f * visible.width, 0.5f * visible.height);
    addChild(background, 0);
    boardPicture = engine::Sprite::create();
    boardPicture->setName("boardPicture");
    boardPicture->setPosition(452, 151);
    board->addChild(boardPicture);

    // The list is sized first because items are made out of index order but stored by index. An
    // item that could not be made leaves a null entry, hence the null checks wherever the list is
    // used.
    shopIcons.resize(kItems);
    // All items share z 0, so the making order settles which one is drawn over its neighbours:
    // index 1 goes lowest and index 2 on top.
    for (int index : kMakeOrder) {
        ShopIcon* item = ShopIcon::createIcon(index + 1);
        if (!item) continue;
        item->setName(engine::formatString("shopIcon%d", index));
        item->setPosition(kItemTable[index].x, kItemTable[index].y);
        addChild(item, 0);
        shopIcons[index] = item;
    }
    // Index 2 and type 3 are the same item, so the glow and the board agree, and the buy button
    // has a target before the first tap.
    if (ShopIcon* sphere = shopIcons[2].get()) sphere->setGlowing();
    setBorad(3);
    for (const auto& item : shopIcons) {
        if (!item) continue;
        ShopIcon* target = item.get();
        TouchArea::listen(
            target, [this, target](engine::Touch* touch) { return onItemTouchBegan(target, touch); },
            [this, target](engine::Touch* touch) { onItemTouchEnded(target, touch); }, true,
            [this, target](engine::Touch* touch) {
                // This callback ends the press without moving the glow, so the earlier selection
                // stays. Other fingers are ignored by their id.
                if (touch->getId() != itemTouch) return;
                itemTouch = -1;
                target->setScale(1.0f);
            });
    }

    auto* done = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("upgrades_buttons_0003.png"),
                                                engine::Sprite::createWithSpriteFrameName("upgrades_buttons_0004.png"),
                                                [this](engine::Ref*) { commit(); });
    done->setName("doneItem");
    done->setPosition(692, 0);
    auto* buy = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("inaps_buyButton_0001.png"),
                                               engine::Sprite::createWithSpriteFrameName("inaps_buyButton_0002.png"),
                                               [this](engine::Ref*) { buyGlowing(); });
    buy->setName("buyItem");
    buy->setPosition(421, 0);
    engine::Menu* menu = engine::Menu::createWithItems({done, buy});
    // With the menu at the board's origin, the button positions above are board coordinates.
    menu->setPosition(0, 0);
    board->addChild(menu, 1);
}

// Takes a type from 1 to 6, not an index, and ignores other numbers. It changes what the board
// displays and leaves the selection alone: type 2 shows row 1, the ice rod at 25 gems.
void ShopScene::setBorad(int type) {
    if (type < 1 || type > kItems) return;
    const Item& item = kItemTable[type - 1];
    boardPicture->setSpriteFrame(engine::formatString("inaps_boardDrawings_%04d.png", type));
    descriptionLabel->setString(item.description);
    priceLabel->setString(engine::formatString("%d", item.price));
    nameLabel->setString(item.name);
}

bool ShopScene::onItemTouchBegan(ShopIcon* item, engine::Touch* touch) {
    // One finger at a time: itemTouch holds the id of the finger on an item, or -1 when there is
    // none, and a second finger is refused until the first is done.
    if (itemTouch >= 0) return false;
    const engine::Size size = item->getPicture()->getContentSize();
    // The touch area is the middle half of the picture's width and its lower half, except for item
    // 0, which takes the full height. A 120 by 100 picture gives x from -30 to 30 and y from -50
    // to 0, or up to 50 for item 0.
    const float height = item->getIconType() - 1 == kNuclearBomb ? size.height : size.height / 2;
    if (!TouchArea::contains(item, touch, engine::Rect(-size.width / 4, -size.height / 2, size.width / 2, height)))
        return false;
    itemTouch = touch->getId();
    setBorad(item->getIconType());
    item->setScale(0.9f);
    return true;
}

void ShopScene::onItemTouchEnded(ShopIcon* item, engine::Touch* touch) {
    if (touch->getId() != itemTouch) return;
    itemTouch = -1;
    item->setScale(1.0f);
    // Clearing every glow before setting one keeps a single item selected, which buyGlowing counts
    // on when it stops at the first glowing item.
    for (const auto& each : shopIcons)
        if (each) each->setNotGlowing();
    item->setGlowing();
}

void ShopScene::buyGlowing() {
    for (int i = 0; i < kItems; ++i) {
        if (shopIcons[i] && shopIcons[i]->isGlowing()) {
            buySth(i);
            return;
        }
    }
}

// With 40 stored and 25 spent the balance is 15; if 10 gems are credited during the visit it
// becomes 25. The floor of 0 covers a stored amount that has dropped below what was spent.
int ShopScene::balance() const {
    return std::max(0, StoredCounts::read(keys().gem(), 0, StoredCounts::kMaxGems) - spent);
}

// Nothing is stored here. With a balance of 60, buying item 0 for 50 leaves 10 and raises spent to
// 50; a second try finds 10 below 50, shows the bubble and changes no count.
bool ShopScene::buySth(int index) {
    if (index < 0 || index >= kItems) return false;
    // The balance follows the store, so a reward credited meanwhile can be spent too.
    gems = balance();
    const int price = kItemTable[index].price;
    // A full count takes no more (and no gems).
    if (stock[index] >= StoredCounts::kMaxItems) return false;
    if (gems < price) {
        // The balance was just read again and may differ from the figure on screen, so the label
        // is updated on a refusal too.
        gemLabel->setString(engine::formatString("%d", gems));
        FrontScreen::showBubble(this, "inaps_bubble_needMore.png");
        return false;
    }
    // Both numbers must move by the same price: gems feeds the label, while spent is what balance
    // subtracts from the store next time.
    gems -= price;
    spent += price;
    setBackpackIcon(index);
    gemLabel->setString(engine::formatString("%d", gems));
    FrontScreen::showBubble(this, "inaps_bubble.png");
    return true;
}

// Despite its name, each call adds one piece to the stock before redrawing the label and icon, so
// it must run once per purchase.
void ShopScene::setBackpackIcon(int index) {
    if (index < 0 || index >= kItems) return;
    stock[index] = StoredCounts::addClamped(stock[index], 1, 0, StoredCounts::kMaxItems);
    stockLabels[index]->setString(engine::formatString("%d", stock[index]));
    backpackIcons[index]->setVisible(stock[index] > 0);
}

void ShopScene::commit() {
    auto* store = engine::UserDefault::getInstance();
    // The value written comes from balance and not from the gems field, so a credit that arrived
    // after the last purchase is kept. The item counts below are written just as this visit holds
    // them.
    store->setIntegerForKey(keys().gem(), balance());
    for (int i = 0; i < kItems; ++i)
        store->setIntegerForKey(keys().shop(i), stock[i]);
    FrontScreen::popScreen();
}
