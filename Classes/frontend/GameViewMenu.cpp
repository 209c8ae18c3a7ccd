/*
 * Lays out the buttons and the panel outside their resting places in init, then fills in the
 * numbers and slides everything into view when the entry transition is over. Star and gem counts
 * are not kept here: they are read from the current slot's stored values whenever the labels are
 * refreshed. Between onEnter and onExit a custom event also updates the gem label. The buttons
 * push their screens over the map, so this menu lives on and refreshes on return.
 */
#include "frontend/GameViewMenu.h"

#include <algorithm>
#include <new>

#include "engine/actions/IntervalActions.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "frame/StoredCounts.h"
#include "frontend/BuyGemsPanel.h"
#include "frontend/EncyclopediaScene.h"
#include "frontend/HeroScene.h"
#include "frontend/RatemeAlert.h"
#include "frontend/ShopScene.h"
#include "frontend/Upgrades.h"

using engine::Vec2;

GameViewMenu* GameViewMenu::create() {
    return engine::autoreleased(new (std::nothrow) GameViewMenu(), &GameViewMenu::init);
}

// The screen comes as a factory function and is built only when the button is clicked. The item
// has no parent until init gathers all four into a menu.
engine::MenuItemSprite* GameViewMenu::makeButton(const char* normal, const char* selected, engine::Scene* (*screen)()) {
    // The screen is pushed before the visit is counted, so a prompt opened now waits under it.
    return engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName(normal),
                                          engine::Sprite::createWithSpriteFrameName(selected),
                                          [this, screen](engine::Ref*) {
                                              SoundManager::playClickEffect();
                                              engine::Director::getInstance()->pushScene(screen());
                                              checkWinCounter();
                                          });
}

bool GameViewMenu::init() {
    if (!Layer::init()) return false;
    setName("GameViewMenu");
    slideInPending = true;
    const engine::Size win = engine::Director::getInstance()->getWinSize();

    heroItem = makeButton("mapButtons_hero_0001.png", "mapButtons_hero_0002.png", &HeroScene::createScene);
    shopItem = makeButton("butShop_0001.png", "butShop_0002.png", &ShopScene::createScene);
    upgradesItem = makeButton("butUpgrades_0001.png", "butUpgrades_0002.png", &Upgrades::createScene);
    encyclopediaItem =
        makeButton("butEncyclopedia_0001.png", "butEncyclopedia_0002.png", &EncyclopediaScene::createScene);
    heroItem->setName("heroItem");
    shopItem->setName("shopItem");
    upgradesItem->setName("upgradesItem");
    encyclopediaItem->setName("encyclopediaItem");

    checkWinCounter();

    // Right to left from the screen's edge, 160 apart, each starting 130 below its resting place.
    auto place = [](engine::MenuItemSprite* item, float x) {
        // At rest the lower edge touches the bottom of the screen. A button 100 high starts at y =
        // 50 - 130 = -80 and slides up to 50.
        const engine::Size size = item->getContentSize();
        item->setPosition(x, size.height / 2 - kButtonRise);
    };
    // The order matters, since each button reads the x of the one placed before. With a window
    // 1024 wide and an encyclopedia button of 120 the centres are 964, 804, 644 and 484.
    place(encyclopediaItem, win.width - encyclopediaItem->getContentSize().width / 2);
    place(upgradesItem, encyclopediaItem->getPositionX() - 160);
    place(shopItem, upgradesItem->getPositionX() - 160);
    place(heroItem, shopItem->getPositionX() - 160);
    engine::Menu* menu = engine::Menu::createWithItems({heroItem, shopItem, upgradesItem, encyclopediaItem});
    // With the menu at the origin, the item positions computed above are also layer positions.
    menu->setPosition(0, 0);
    addChild(menu);

    starsContainer = engine::Sprite::createWithSpriteFrameName("mapStarsContainer.png");
    starsContainer->setName("starsContainer");
    const engine::Size panel = starsContainer->getContentSize();
    // Starts kPanelDrop above its place, which leaves a gap of 10 to the top and right edges. For
    // a 200 x 60 panel in a 1024 x 768 window that is (914, 798), sliding down to y = 728.
    starsContainer->setPosition(win.width - panel.width / 2 - 10, win.height - panel.height / 2 + kPanelDrop - 10);
    addChild(starsContainer);
    starsLabel = engine::Label::createWithTTF("0", "SohoGothicProMedium.ttf", 26);
    starsLabel->setName("starsLabel");
    // The labels and the "+" button are children of the panel, so they use its coordinates and
    // slide along with it.
    starsLabel->setPosition(panel.width * 3 / 4 + 20, panel.height / 2);
    starsContainer->addChild(starsLabel);
    gemsLabel = engine::Label::createWithTTF("0", "SohoGothicProMedium.ttf", 26);
    gemsLabel->setName("gemsLabel");
    gemsLabel->setPosition(panel.width / 4, panel.height / 2);
    starsContainer->addChild(gemsLabel);
    engine::Button* addGems = engine::Button::create("gems_menu/gems_add_button.png");
    addGems->setName("addGems");
    // Anchored at its right edge, so the button ends exactly at the middle of the panel, between
    // the two numbers.
    addGems->setAnchorPoint(Vec2(1, 0.5f));
    addGems->setPosition(Vec2(panel.width / 2, panel.height / 2));
    addGems->addClickEventListener([this](engine::Ref*) {
        SoundManager::playClickEffect();
        if (BuyGemsPanel* panel = BuyGemsPanel::create()) panel->show(this);
    });
    starsContainer->addChild(addGems);
    return true;
}

void GameViewMenu::onEnter() {
    Layer::onEnter();
    // Listens while on screen: every return to the map (a popped screen too) hears the gem count again.
    if (!gemsListener) {
        gemsListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            kGemsChanged, [this](engine::EventCustom*) {
                // The handler takes nothing from the event and reads the stored count again, so a
                // sender must store the new count before it sends the event.
                const SlotKeys& keys = GameManager::getInstance()->keys();
                const int gems = StoredCounts::read(keys.gem(), 0, StoredCounts::kMaxGems);
                gemsLabel->setString(engine::formatString("%d", gems));
            });
    }
}

void GameViewMenu::onExit() {
    Layer::onExit();
    // Only this menu's own listener: others may listen for the same event.
    if (gemsListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(gemsListener.get());
        // Clearing the reference lets the next onEnter register again; otherwise its check would
        // find the old listener and the label would stop following.
        gemsListener.reset();
    }
}

void GameViewMenu::refreshLabels() {
    const SlotKeys& keys = GameManager::getInstance()->keys();
    auto* store = engine::UserDefault::getInstance();
    // The stored count stays as the battles wrote it; the panel shows no more than the campaign holds.
    const int stars = std::clamp(store->getIntegerForKey(keys.star(), 0), 0, kMaxStars);
    // A stored 70 shows as "65/65" and a negative count as "0/65".
    starsLabel->setString(engine::formatString("%d/%d", stars, kMaxStars));
    gemsLabel->setString(engine::formatString("%d", StoredCounts::read(keys.gem(), 0, StoredCounts::kMaxGems)));
}

void GameViewMenu::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Gem changes made while another screen covers the map reach no listener here, so both labels
    // are read again on each return.
    refreshLabels();
    if (slideInPending) slideIn();
}

// The moves are relative, so a second run would carry the buttons another 130 up and the panel
// another 70 down. Clearing slideInPending limits it to once per build.
void GameViewMenu::slideIn() {
    for (engine::MenuItemSprite* item : {heroItem, shopItem, upgradesItem, encyclopediaItem})
        item->runAction(engine::MoveBy::create(kSlide, Vec2(0, kButtonRise)));
    starsContainer->runAction(engine::MoveBy::create(kSlide, Vec2(0, -kPanelDrop)));
    slideInPending = false;
}

void GameViewMenu::checkWinCounter() {
    RatemeAlert::countVisit(this);
}
