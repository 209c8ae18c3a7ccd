/*
 * Lets the player look over the heroes, pay gems for them and choose the one in use. init builds
 * the cards, marks stored purchases and the stored choice, then lays out the panel from both. A
 * tap on a card moves focusedIcon and redraws details and buttons; a press on a button notes that
 * card in pressedCard, and the release carries the action out and writes the store. selectedIcon
 * is the hero in use and focusedIcon the one looked at, so the two can differ.
 */
#include "frontend/HeroScene.h"

#include <algorithm>
#include <new>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "frame/StoredCounts.h"
#include "frontend/FrontScreen.h"
#include "frontend/HeroIcons.h"
#include "frontend/TouchArea.h"
#include "units/HeroStats.h"

using engine::Vec2;

namespace {

constexpr const char* kFont = "SohoGothicProMedium.ttf";
constexpr int kPrice = 200;

// The hero room's card of a hero of the hero table, which gives its name.
struct HeroCard {
    HeroName hero;
    const char* iconFrame;
    const char* cardFrame;
    const char* skillName;
    const char* skillText;
    const char* biography;
    int ratings[4];
};
// A row's place is its hero index, which init and the purchase use for the unlock key. Reordering
// rows would hand a stored purchase to another hero; row 0 answers to heroUnlocked(0).
constexpr HeroCard kHeroTable[HeroScene::kHeroCount] = {
    {kHeroKestrun,
     "kestrun_icon.png",
     "kestrun_card.png",
     "Reinforce",
     "Call two reinforcement soldier to fight for you!",
     "A captain of the border guard who never leaves a road undefended.",
     {8, 6, 5, 4}},
    {kHeroValdrin,
     "valdrin_icon.png",
     "valdrin_card.png",
     "Saber Strike",
     "Valdrin swings his spear with his might power and causes damage to any enemies in front of him",
     "A wandering spearman who learned his craft in the desert wars.",
     {6, 5, 6, 8}},
    {kHeroDravick,
     "dravick_icon.png",
     "dravick_card.png",
     "Might Stomp",
     "Dravick stomp himself to the ground and causes damage area to any enemis nerby him",
     "A giant of the northern hills whose every step shakes the ground.",
     {8, 5, 5, 6}},
};

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}
const SlotKeys& keys() {
    return GameManager::getInstance()->keys();
}
// Shared by entry and purchase, so both read the balance with the same limits.
int storedGems() {
    return StoredCounts::read(keys().gem(), 0, StoredCounts::kMaxGems);
}

} // namespace

HeroScene* HeroScene::create() {
    return engine::autoreleased(new (std::nothrow) HeroScene(), &HeroScene::init);
}

// If the layer can't be made, the caller still gets a scene, just an empty one.
engine::Scene* HeroScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (HeroScene* layer = create()) scene->addChild(layer);
    return scene;
}

// The order matters: the sheet comes before any sprite made by frame name, the cards before the
// search for the saved hero, and gems and selectedIcon before initBackground, which prints the one
// and shows the other.
bool HeroScene::init() {
    if (!Layer::init()) return false;
    setName("HeroScene");
    heroCount = kHeroCount;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    uiScale = FrontScreen::uiScale();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    gems = storedGems();
    initHeroesIcon();

    // Runs after initHeroesIcon has marked the bought heroes, so HERO_IN_USE replaces HERO_BOUGHT
    // on the chosen card. The other way round, the card would fall back to merely bought.
    const std::string saved = store()->getStringForKey(keys().heroUsed(), "");
    if (!saved.empty()) {
        for (int i = 0; i < heroCount; ++i) {
            if (heroes[i]->getDisplayName() != saved) continue;
            selectedIcon = heroes[i];
            selectedIcon->showIcon(HERO_IN_USE);
        }
    }
    // Set even when another hero is in use, so the first tap has a card to deselect and
    // focusedIcon is not null from here on.
    focusedIcon = heroes[0];
    initBackground();

    const float W = visibleSize.width;
    const float H = visibleSize.height;
    backButton = engine::Sprite::createWithSpriteFrameName("LevelSelect_Back_0001.png");
    backButton->setName("backButton");
    backButton->setPosition(0.92f * W, 0.88f * H);
    // The third handler takes a press the engine cancels, so the button goes back to its resting
    // picture without leaving the room.
    TouchArea::listen(
        backButton, [this](engine::Touch* touch) { return onConfirmTouchBegan(touch); },
        [this](engine::Touch* touch) { onConfirmTouchEnded(touch); }, false,
        [this](engine::Touch* touch) { releaseButtons(touch); });
    addChild(backButton, 1);
    return true;
}

// Builds one card per table row, all locked at first, places them in a line and lets initialState
// raise the bought ones.
void HeroScene::initHeroesIcon() {
    const float W = visibleSize.width;
    const float H = visibleSize.height;
    for (int i = 0; i < heroCount; ++i) {
        const HeroCard& row = kHeroTable[i];
        // The lookup may find nothing; the card is then still made, so heroes[i] stays filled for
        // the layout below.
        const HeroRow* hero = hero_stats::find(row.hero);
        HeroIcons* card = HeroIcons::createNewHeroIcons(
            row.iconFrame, hero ? hero->savedName : "", row.biography, kPrice, HERO_LOCKED, i, row.cardFrame,
            row.ratings[0], row.ratings[1], row.ratings[2], row.ratings[3], row.skillName, row.skillText);
        card->setName(engine::formatString("hero%d", i));
        card->setScale(uiScale);
        addChild(card, 1);
        heroes[i] = card;
    }
    // The middle card sits at the centre and its neighbours are one icon width away. With W = 1000
    // and both widths 100, the cards land at x = 400, 500 and 600.
    const float w0 = heroes[0]->getIconSprite()->getContentSize().width;
    const float w1 = heroes[1]->getIconSprite()->getContentSize().width;
    heroes[0]->setPosition(0.5f * W - w0, 0.78f * H);
    heroes[1]->setPosition(0.5f * W, 0.78f * H);
    heroes[2]->setPosition(0.5f * W + w1, 0.78f * H);
    for (int i = 0; i < heroCount; ++i) {
        HeroIcons* card = heroes[i];
        // Each listener captures its own card, so one handler serves them all. There is no release
        // handler because a card reacts as soon as it is touched.
        TouchArea::listen(
            card, [this, card](engine::Touch* touch) { return onIconTouchBegan(card, touch); }, nullptr, false);
    }
    initialState();
}

// Only a stored 1 counts as bought; a missing key reads as 0 and leaves the card locked.
void HeroScene::initialState() {
    for (int i = 0; i < heroCount; ++i)
        if (store()->getIntegerForKey(keys().heroUnlocked(i), 0) == 1) heroes[i]->showIcon(HERO_BOUGHT);
}

// Creates everything around the cards. Later handlers use these nodes without null checks, so this
// must have run before a touch arrives.
void HeroScene::initBackground() {
    const float W = visibleSize.width;
    const float H = visibleSize.height;
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("heroroom_base.png");
    const engine::Size base = background->getContentSize();
    background->setPosition(0.5f * W, 0.5f * H);
    // Stretches each axis on its own to fill the screen, and skips this for an empty picture to
    // avoid dividing by zero. A base 500 wide on a screen 1000 wide gets a scale of 2.
    if (base.width > 0 && base.height > 0) {
        background->setScaleX(W / base.width);
        background->setScaleY(H / base.height);
    }
    addChild(background, 0);

    titleFrame = engine::Sprite::createWithSpriteFrameName("frame char select.png");
    titleFrame->setPosition(0.5f * W, 0.78f * H);
    titleFrame->setScale(uiScale);
    addChild(titleFrame, 2);

    contentPanel = engine::Sprite::createWithSpriteFrameName("content.png");
    contentPanel->setName("contentPanel");
    const engine::Size P = contentPanel->getContentSize();
    // Hangs the panel from the title frame, so it must be placed after it. With H = 600 the frame
    // is at 468; a panel 300 high then goes to 0.71 * 468 - 90, about 242.
    contentPanel->setPosition(0.65f * W, 0.71f * titleFrame->getPositionY() - 0.3f * P.height);
    addChild(contentPanel, 1);

    // Opens on the hero in use, or on the first hero if none is chosen yet.
    HeroIcons* shown = selectedIcon ? selectedIcon : heroes[0];
    skillLabel = engine::Label::createWithTTF("Skill : " + shown->getSkillName(), kFont, 15);
    skillLabel->setName("skillLabel");
    skillLabel->setPosition(0.5f * P.width, 0.16f * P.height);
    skillLabel->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    contentPanel->addChild(skillLabel, 1);
    skillTextLabel =
        // Wide enough for the longest skill text in two lines above the panel's foot.
        engine::Label::createWithTTF(shown->getSkillText(), kFont, 12, engine::Size(0.86f * P.width, 0.15f * P.width));
    skillTextLabel->setName("skillTextLabel");
    skillTextLabel->setPosition(0.5f * P.width, 0.05f * P.height);
    contentPanel->addChild(skillTextLabel, 1);
    gemsLabel = engine::Label::createWithTTF(engine::formatString("%d", gems), kFont, 18);
    gemsLabel->setName("gemsLabel");
    gemsLabel->setPosition(0.5f * P.width + 11, P.height - 25);
    contentPanel->addChild(gemsLabel, 4);
    biographyLabel =
        engine::Label::createWithTTF(shown->getBiography(), kFont, 17, engine::Size(0.7f * P.width, 0.4f * P.height),
                                     engine::TextHAlignment::Center);
    biographyLabel->setName("biographyLabel");
    biographyLabel->setPosition(0.5f * P.width, 0.5f * P.height + 13);
    contentPanel->addChild(biographyLabel, 3);

    cardSprite = engine::Sprite::createWithSpriteFrameName(shown->getCardFrame());
    cardSprite->setName("cardSprite");
    cardSprite->setPosition(0.25f * W, 0.5f * H - 58);
    cardSprite->setScale(0.85f);
    addChild(cardSprite, 3);

    selectButton = engine::Sprite::createWithSpriteFrameName("select_button.png");
    selectButton->setName("selectButton");
    selectButton->setPosition(0.25f * W, 0.1f * H);
    addChild(selectButton, 5);
    TouchArea::listen(
        selectButton, [this](engine::Touch* touch) { return onSelectButTouchBegan(touch); },
        [this](engine::Touch* touch) { onSelectButTouchEnded(touch); }, false,
        [this](engine::Touch* touch) { releaseButtons(touch); });
    // Shares its place with selectButton. The state of the focused card decides which of the two
    // is visible, and the touch handlers refuse a hidden one.
    buyButton = engine::Sprite::createWithSpriteFrameName("getitnow_button.png");
    buyButton->setName("buyButton");
    buyButton->setPosition(0.25f * W, 0.1f * H);
    addChild(buyButton, 5);
    TouchArea::listen(
        buyButton, [this](engine::Touch* touch) { return onBuyButTouchBegan(touch); },
        [this](engine::Touch* touch) { onBuyButTouchEnded(touch); }, false,
        [this](engine::Touch* touch) { releaseButtons(touch); });
    priceTag = engine::Sprite::createWithSpriteFrameName("pricetag.png");
    // Centres the tag on the button's top edge; gem and number are then placed from the tag, so
    // moving the button moves the whole group.
    priceTag->setPosition(0.25f * W, buyButton->getPositionY() + buyButton->getContentSize().height / 2);
    addChild(priceTag, 6);
    priceGem = engine::Sprite::createWithSpriteFrameName("gemsReward_0001.png");
    priceGem->setPosition(priceTag->getPositionX() - 20, priceTag->getPositionY());
    addChild(priceGem, 7);
    priceLabel = engine::Label::createWithTTF("0", kFont, 18);
    priceLabel->setName("priceLabel");
    priceLabel->setPosition(priceTag->getPositionX() + 15, priceTag->getPositionY() + 1.5f);
    addChild(priceLabel, 7);

    // Both choices stay hidden on entry. They appear once a card is tapped, since that is when
    // focusedIcon is set to what the player sees.
    selectButton->setVisible(false);
    setPriceGroupVisible(false);
    // Must exist before showHeroStat, which clears and refills it; it holds nothing but the rating
    // bars.
    statNode = engine::Node::create();
    statNode->setName("statNode");
    addChild(statNode, 6);
    const auto& ratings = shown->getRatings();
    showHeroStat(ratings[0], ratings[1], ratings[2], ratings[3]);
}

// Button, tag, gem and number are separate children of the layer, so hiding the button alone would
// leave the price standing.
void HeroScene::setPriceGroupVisible(bool visible) {
    buyButton->setVisible(visible);
    priceTag->setVisible(visible);
    priceGem->setVisible(visible);
    priceLabel->setVisible(visible);
}

// Draws the ratings as rows of bars in a two by two grid: a and b on the upper line, c and d
// below. Old bars are removed first, or those of a higher rating would remain beside the new ones.
void HeroScene::showHeroStat(int a, int b, int c, int d) {
    statNode->removeAllChildren();
    const float W = engine::Director::getInstance()->getVisibleSize().width;
    const float H = engine::Director::getInstance()->getVisibleSize().height;
    const int counts[4] = {a, b, c, d};
    const float xs[4] = {0.555f * W, 0.695f * W, 0.555f * W, 0.695f * W};
    const float ys[4] = {0.305f * H, 0.305f * H, 0.235f * H, 0.235f * H};
    for (int row = 0; row < 4; ++row) {
        // A rating is at most ten bars.
        const int count = std::clamp(counts[row], 0, 10);
        for (int i = 0; i < count; ++i) {
            engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("bar.png");
            // Bars stand 10 units apart, so a rating of 8 runs from offset 0 to 70. A full row
            // reaches 90, while the columns are 0.14 * W apart, which is 140 at W = 1000.
            bar->setPosition(xs[row] + 10.0f * static_cast<float>(i), ys[row]);
            statNode->addChild(bar, 2);
        }
    }
}

// The state comes from card but the price from focusedIcon, so the caller has to move the focus to
// card first.
void HeroScene::showBuyButton(HeroIcons* card) {
    if (card->getIconState() == HERO_LOCKED) {
        priceLabel->setString(engine::formatString("%d", focusedIcon->getPrice()));
        setPriceGroupVisible(true);
    } else {
        setPriceGroupVisible(false);
    }
}

// The hero in use keeps the button as well; pressing it stores the same choice again.
void HeroScene::showSelectButton(HeroIcons* card) {
    const int state = card->getIconState();
    selectButton->setVisible(state == HERO_BOUGHT || state == HERO_IN_USE);
}

void HeroScene::showDetails(HeroIcons* card) {
    cardSprite->setSpriteFrame(card->getCardFrame());
    skillLabel->setString("Skill : " + card->getSkillName());
    skillTextLabel->setString(card->getSkillText());
    biographyLabel->setString(card->getBiography());
    const auto& ratings = card->getRatings();
    showHeroStat(ratings[0], ratings[1], ratings[2], ratings[3]);
}

bool HeroScene::onIconTouchBegan(HeroIcons* card, engine::Touch* touch) {
    // The card has no picture to measure, so the touch area is the selection sign's size centred
    // on the card's origin. A sign of 80 by 100 gives x from -40 to 40 and y from -50 to 50.
    const engine::Size sign = card->getSelectSign()->getContentSize();
    if (!TouchArea::contains(card, touch, engine::Rect(-sign.width / 2, -sign.height / 2, sign.width, sign.height)))
        return false;
    SoundManager::playClickEffect();
    // Deselecting comes first, so tapping the focused card again leaves it selected.
    focusedIcon->iconIsSelect(false);
    card->iconIsSelect(true);
    showDetails(card);
    // Has to precede showBuyButton, which would otherwise print the price of the card left behind.
    focusedIcon = card;
    showBuyButton(card);
    showSelectButton(card);
    return true;
}

// Takes one finger at a time: buyTouch is -1 when free and holds the finger's id while pressed, so
// a second finger is refused.
bool HeroScene::onBuyButTouchBegan(engine::Touch* touch) {
    if (buyTouch >= 0 || !buyButton->isVisible() || !FrontScreen::inBox(buyButton, touch)) return false;
    buyTouch = touch->getId();
    // Fixes the card now, because another finger can tap a different card and move focusedIcon
    // before the release.
    pressedCard = focusedIcon;
    SoundManager::playClickEffect();
    buyButton->setScale(1.1f);
    return true;
}

// Sells the card noted at the press. The button is freed and pressedCard cleared before any early
// return, so a refused purchase leaves no press behind.
void HeroScene::onBuyButTouchEnded(engine::Touch* touch) {
    if (touch->getId() != buyTouch) return;
    buyTouch = -1;
    buyButton->setScale(1.0f);
    HeroIcons* card = pressedCard;
    pressedCard = nullptr;
    // Checked again on release: a card bought meanwhile is not paid twice.
    if (!card || card->getIconState() != HERO_LOCKED ||
        store()->getIntegerForKey(keys().heroUnlocked(card->getHeroIndex()), 0) == 1)
        return;
    // The balance is read again: gems credited while the room is open count, and nothing is written
    // unless the purchase goes through.
    gems = storedGems();
    // A balance equal to the price is enough: 200 gems buy a hero for 200 and leave 0, while 199
    // brings the bubble and stores nothing.
    if (gems < card->getPrice()) {
        gemsLabel->setString(engine::formatString("%d", gems));
        FrontScreen::showBubble(this, "inaps_bubble_needMore.png");
        return;
    }
    gems -= card->getPrice();
    store()->setIntegerForKey(keys().gem(), gems);
    store()->setIntegerForKey(keys().heroUnlocked(card->getHeroIndex()), 1);
    gemsLabel->setString(engine::formatString("%d", gems));
    FrontScreen::showBubble(this, "inaps_bubble.png");
    card->showIcon(HERO_BOUGHT);
    // If the focus has moved to another card meanwhile, the buttons already belong to that one and
    // must stay as they are.
    if (card == focusedIcon) {
        setPriceGroupVisible(false);
        selectButton->setVisible(true);
    }
}

bool HeroScene::onSelectButTouchBegan(engine::Touch* touch) {
    if (selectTouch >= 0 || !selectButton->isVisible() || !FrontScreen::inBox(selectButton, touch)) return false;
    selectTouch = touch->getId();
    pressedCard = focusedIcon;
    SoundManager::playClickEffect();
    selectButton->setScale(1.1f);
    return true;
}

// Moves the in-use mark to the pressed card and stores its name.
void HeroScene::onSelectButTouchEnded(engine::Touch* touch) {
    if (touch->getId() != selectTouch) return;
    selectTouch = -1;
    selectButton->setScale(1.0f);
    HeroIcons* card = pressedCard;
    pressedCard = nullptr;
    // Only a bought hero can go into battle.
    if (!card || (card->getIconState() != HERO_BOUGHT && card->getIconState() != HERO_IN_USE)) return;
    // The former hero stays bought. Selecting the hero already in use skips this step, so its
    // badge is not taken off and put on again.
    if (selectedIcon && selectedIcon != card) selectedIcon->showIcon(HERO_BOUGHT);
    card->showIcon(HERO_IN_USE);
    store()->setStringForKey(keys().heroUsed(), card->getDisplayName());
    selectedIcon = card;
}

// Pressing only changes the picture; the screen is left on release, which a cancelled touch never
// reaches.
bool HeroScene::onConfirmTouchBegan(engine::Touch* touch) {
    if (backTouch >= 0 || !FrontScreen::inBox(backButton, touch)) return false;
    backTouch = touch->getId();
    SoundManager::playClickEffect();
    backButton->setSpriteFrame("LevelSelect_Back_0002.png");
    return true;
}

void HeroScene::onConfirmTouchEnded(engine::Touch* touch) {
    if (touch->getId() != backTouch) return;
    backTouch = -1;
    // Only the frames this sheet brought go; pictures still on screen keep their textures.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    FrontScreen::popScreen();
}

// Finds the button by the finger's id and resets that one alone; a free button holds -1 and so
// matches no finger.
void HeroScene::releaseButtons(engine::Touch* touch) {
    // A press the engine took back acts on nothing; its button takes the next finger again.
    const int id = touch->getId();
    if (id == buyTouch) {
        buyTouch = -1;
        buyButton->setScale(1.0f);
    }
    if (id == selectTouch) {
        selectTouch = -1;
        selectButton->setScale(1.0f);
    }
    if (id == backTouch) {
        backTouch = -1;
        backButton->setSpriteFrame("LevelSelect_Back_0001.png");
    }
    // Buy and select share pressedCard, so it is kept while a finger is still down on the other
    // button.
    if (buyTouch < 0 && selectTouch < 0) pressedCard = nullptr;
}
