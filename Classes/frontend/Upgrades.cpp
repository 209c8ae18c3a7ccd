/*
 * Runs the upgrade screen on two stored facts, a bought flag for each upgrade and the count of
 * stars left, from which initalState derives what every icon shows. Buying and resetting both
 * change the flags and the star count first and then call initalState, so the icons are not a
 * second source of truth. Selecting an icon fills the detail panel and decides whether the buy
 * button shows. Each button remembers the finger that pressed it and ignores the others until that
 * press ends or is cancelled.
 */
#include "frontend/Upgrades.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/SaveSlot.h"
#include "frame/SoundManager.h"
#include "frame/StoredCounts.h"
#include "frontend/FrontScreen.h"
#include "frontend/Icons.h"
#include "frontend/TouchArea.h"

using engine::Vec2;

// An entry's place decides its storage key and its picture number, so moving one would attach an
// existing purchase to another upgrade. The six columns cost 9, 9, 9, 10, 13 and 15 stars, 65
// together, which equals SlotMenu::kMaxStars; a changed price breaks that match.
const UpgradeRow Upgrades::kUpgrades[kColumns][kRows] = {
    {
        {"IMPROVED AIM", 1, "INCREASES MARKSMEN ATTACK RANGE."},
        {"LUMBERMILL", 1, "REDUCES BASEC ARCHER CONSTRUCTION COSTS."},
        {"FOCUSED AIM", 2, "INCREASES MARKSMAN ATTACK DAMAGE."},
        {"ACCU RACY", 2, "INCREASES MARKSMAN ATTACK RANGE AND DAMAGE."},
        {"TWIN SHOT", 3, "MARKSMEN HAVE A CHANCE OF SHOTING TWO PROJECTILES AT THE SAME TIME"},
    },
    {
        {"DEFENSIVE STANCE", 1, "BARRACKS TRAIN SOLDIERS WHITH BETTER ARMOR"},
        {"BOOT CAMP", 1, "BARRACKS TRAIN MORE RESILIENT SOLDIERS"},
        {"ESPRIT DE CORPS", 2, "INCREASES BARRACK RALLY POINT RANGE AND RESPAWN SPEED."},
        {"VETERAN SQUAD", 2, "SOLDIERS HAVE A CHANCE TO BLOCK INCOMING DAMAGE FROM MONSTERS."},
        {"COURAGE", 3, "WHILE IN COMBAT,SOLDIERS REGENERATE HEALTH."},
    },
    {
        {"RUNE OF POWER", 1, "INCREASES MAGES' ATTACK RANGE"},
        {"SPELL PENETRATION", 1, "MAGES' BOLTS HAVE A CHANCE TO IGNORE MAGIC RESISITANCE."},
        {"ELDRITCH POWER", 2, "INCREASES MAGES' ATTACK DAMAGE."},
        {"WIZARD ACADEMY", 2, "REDUCES MAGE TOWERS CONSTRUCTION AND UPGRADE COSTS"},
        {"BRILLIANCE", 3, "FOR EVERY OTHER MAGE TOWER BUILT,EACH MAGE TOWER GETS A BONUS TO DAMAGE."},
    },
    {
        {"SMOOTHBORE", 1, "INCREASES ARTILLERY ATTACK RANGE."},
        {"ALCHEMICAL PWDER", 1, "ARTILLERIES HAVE A CHANCE OF DEALING MAX DAMAGE WITH NO SPLASH REDUCTION."},
        {"IMPROVED ORDNANCE", 2, "INCREASES ARTILLERY ATTACK DAMAGE."},
        {"GNOMISH TINKERING", 3, "REDUCES ARTILLERIES' SPECIAL ABILITIES RELOAD TIMES."},
        {"SHOCK AND AWE", 3, "ARTILLERY TOWERS HAVE A CHANCE OF STUNNING THEIR TARGETS ON EVERY ATTACK."},
    },
    {
        {"BURNING SKIES", 2, "INCREASES METEOR DAMAGE AND REDUCES COOLDOWN BY 5 SECONDS."},
        {"SCORCHED EARTH", 2, "METEORS SET THE GROUND ON FIRE FOR 5 SECONDS, BURNING ENEMIES WALKING OVER IT."},
        {"HELLFIRE", 3, "ADDS 2 ADDITIONAL METEORS AND REDUCES COOLDOWN BY5 SECONDS"},
        {"CONFLAG RATION", 3, "INCREASES METEOR DAMAGE AND EXPLOSION RADIUS WHILE DOUBLING SCOREHED EARTH EFFECTS."},
        {"CATACLYSM", 3,
         "INCREASES METEOR DAMAGE AND RAINS ADDITIONAL METEORS AT RANDOM LOCATIONS ALL OVER THE BATTLEFIELD."},
    },
    {
        {"TRAINED VOLUNTEERS", 2, "TRAINED VOLUNTEERS HAVE ADDITIONAL HEALTH AND DEAL A LITTLE MORE DAMAGE."},
        {"MEN AT ARMS", 3, "MEN AT ARMS HAVE MORE HEALTH AND WEAR GOOD ARMOR."},
        {"CHAMPION", 3, "CHAMPIONS HAVE EVEN MORE HEALTH AND WIELD GREAT WEAPONS."},
        {"SWORN BLADES", 3, "SWORN BLADES HAVE THE MOST HEALTH AND WIELD DUAL WEAPONS."},
        {"RECURVE BOW", 4, "GIVES REINFORCEMENTS A RANGED WEAPON THAT CAN TARGET GROUND AND FLYING ENEMIES."},
    },
};

namespace {

constexpr const char* kFont = "SohoGothicProMedium.ttf";

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}
// The keys are fetched from GameManager at each call, so this screen holds no slot number of its
// own.
const SlotKeys& keys() {
    return GameManager::getInstance()->keys();
}

// Layer 2 puts the text above the panel and banner, which are on layer 1.
engine::Label* label(engine::Node* layer, const std::string& text, float size, Vec2 at) {
    engine::Label* made = engine::Label::createWithTTF(text, kFont, size);
    made->setPosition(at);
    layer->addChild(made, 2);
    return made;
}

} // namespace

Upgrades* Upgrades::create() {
    return engine::autoreleased(new (std::nothrow) Upgrades(), &Upgrades::init);
}

engine::Scene* Upgrades::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (Upgrades* layer = create()) scene->addChild(layer);
    return scene;
}

void Upgrades::initalOriginalSta() {
    for (auto& row : defaultState)
        for (int& value : row)
            value = 0;
}

bool Upgrades::init() {
    if (!Layer::init()) return false;
    setName("Upgrades");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float W = visible.width;
    const float H = visible.height;
    initalOriginalSta();
    // Stars are never counted below 0 nor above what the campaign can pay.
    totalStars = StoredCounts::read(keys().star(), 0, StoredCounts::kMaxStarTotal);
    // totalStars has to be read first, since it is passed on to this read.
    starsLeft = StoredCounts::read(keys().starLeft(), 0, StoredCounts::kMaxStarTotal, totalStars);

    FrontScreen::addTiles(this, 310, 150);
    // The banner behind the columns: middle tiles overlapping by 5, with an end on each side.
    const float midWidth =
        engine::Sprite::createWithSpriteFrameName("upgrades_bg2_tileMid.png")->getContentSize().width;
    // With a tile 45 wide the step is 40, so the centres run from 40 to 520 to the right of the
    // left end. The right end stands at a fraction of the screen width and doesn't follow a change
    // to the tile count.
    for (int j = 1; j <= 13; ++j) {
        engine::Sprite* mid = engine::Sprite::createWithSpriteFrameName("upgrades_bg2_tileMid.png");
        mid->setPosition(0.05f * W + static_cast<float>(j) * (midWidth - 5), 0.5f * H);
        addChild(mid, 1);
    }
    engine::Sprite* leftEnd = engine::Sprite::createWithSpriteFrameName("upgrades_bg2_tileRight.png");
    // One end picture serves both sides; the left one is mirrored.
    leftEnd->setFlippedX(true);
    leftEnd->setPosition(0.05f * W, 0.5f * H);
    addChild(leftEnd, 1);
    engine::Sprite* rightEnd = engine::Sprite::createWithSpriteFrameName("upgrades_bg2_tileRight.png");
    rightEnd->setPosition(0.61f * W, 0.5f * H);
    addChild(rightEnd, 1);

    // On a screen 1000 wide the columns stand at 80, 180 and so on up to 580.
    auto columnX = [W](int column) { return (0.08f + 0.10f * static_cast<float>(column)) * W; };
    for (int column = 0; column < kColumns; ++column) {
        engine::Sprite* header =
            engine::Sprite::createWithSpriteFrameName(engine::formatString("upgrades_bg_icons_%04d.png", column + 1));
        header->setPosition(columnX(column), 0.1f * H);
        addChild(header, 2);
    }
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // The table is indexed by column and then row, but icons and the storage keys by row
            // and then column; swapping them would run past the shorter dimension.
            const UpgradeRow& data = kUpgrades[column][row];
            // Numbers run from 1 to 30, column by column: column 2, row 3 gives 2 * 5 + 3 + 1 =
            // 14. The 5 has to match kRows.
            const int number = column * 5 + row + 1;
            Icons* icon = Icons::createNewIcons(engine::formatString("upgrades_icons_%04d.png", number),
                                                engine::formatString("upgrades_icons_off_%04d.png", number), data.name,
                                                data.text, data.stars, ICON_LOCKED, row, column);
            // The later code uses each icon without a null test, so one that can't be made fails
            // the whole screen.
            if (!icon) return false;
            icon->setName(engine::formatString("icon_%d_%d", row, column));
            // Row 0 is the lowest: at a height of 1000 the rows stand at 250, 400, 550, 700 and
            // 850.
            icon->setPosition(columnX(column), (0.25f + 0.15f * static_cast<float>(row)) * H);
            addChild(icon, 2);
            TouchArea::listen(
                icon, [this, icon](engine::Touch* touch) { return onIconTouchBegan(icon, touch); }, nullptr, false);
            icons[row][column] = icon;
            // The first icon, row 0 of column 0, is marked by hand because select needs an earlier
            // selection and the panel's labels, which don't exist yet.
            if (!selectedIcon) {
                icon->iconIsSelect(true);
                selectedIcon = icon;
            }
        }
    }
    // Needs the full icon array, and has to run before the buy button and star label below, which
    // depend on the states and the star count it settles.
    initalState();

    engine::Sprite* info = engine::Sprite::createWithSpriteFrameName("upgrades_info.png");
    info->setPosition(0.82f * W, 0.66f * H);
    addChild(info, 1);

    buyButton = engine::Sprite::createWithSpriteFrameName("upgrades_buyBut_0001.png");
    buyButton->setName("buyButton");
    buyButton->setPosition(0.82f * W, 0.23f * H);
    addChild(buyButton, 1);
    TouchArea::listen(
        buyButton, [this](engine::Touch* touch) { return onBuyButTouchBegan(touch); },
        [this](engine::Touch* touch) { onBuyButTouchEnded(touch); }, false,
        [this](engine::Touch* touch) { releaseButtons(touch); });
    // Needs both the button and the icon states, so it can't move above either.
    showBuyBut(selectedIcon);

    resetButton = engine::Sprite::createWithSpriteFrameName("upgrades_buttons_0001.png");
    resetButton->setName("resetButton");
    resetButton->setPosition(0.73f * W, 0.07f * H);
    addChild(resetButton, 1);
    TouchArea::listen(
        resetButton, [this](engine::Touch* touch) { return resetSta(touch); },
        [this](engine::Touch* touch) { resetStaEnded(touch); }, false,
        [this](engine::Touch* touch) { releaseButtons(touch); });
    doneButton = engine::Sprite::createWithSpriteFrameName("upgrades_buttons_0003.png");
    doneButton->setName("doneButton");
    doneButton->setPosition(0.91f * W, 0.07f * H);
    addChild(doneButton, 1);
    TouchArea::listen(
        doneButton, [this](engine::Touch* touch) { return onConfirmTouchBegan(touch); },
        [this](engine::Touch* touch) { onConfirmTouchEnded(touch); }, false,
        [this](engine::Touch* touch) { releaseButtons(touch); });

    starsLeftLabel = label(this, engine::formatString("%d", starsLeft), 50, Vec2(0.85f * W, 0.91f * H));
    starsLeftLabel->setName("starsLeftLabel");
    priceLabel = label(this, engine::formatString("%d", selectedIcon->getStarPrice()), 28, Vec2(0.928f * W, 0.74f * H));
    priceLabel->setName("priceLabel");
    priceLabel->setColor(engine::Color3B(0, 0, 0));
    preview = engine::Sprite::createWithSpriteFrame(selectedIcon->getPicture()->getSpriteFrame());
    preview->setName("preview");
    preview->setPosition(0.82f * W, 0.70f * H);
    addChild(preview, 2);
    nameLabel = label(this, selectedIcon->getUpgradeName(), 25, Vec2(0.82f * W, 0.60f * H));
    nameLabel->setName("nameLabel");
    nameLabel->setColor(engine::Color3B(150, 0, 0));
    // The box starts below the name above it.
    textLabel = engine::Label::createWithTTF(selectedIcon->getUpgradeText(), kFont, 20,
                                             engine::Size(0.25f * W, 0.36f * H), engine::TextHAlignment::Center);
    textLabel->setName("textLabel");
    textLabel->setColor(engine::Color3B(0, 0, 0));
    // The box is centred here: at a screen height of 1000 it is 360 high and reaches from 200 to
    // 560, under the name at 600.
    textLabel->setPosition(0.82f * W, 0.38f * H);
    addChild(textLabel, 2);

    FrontScreen::popOnBackKey(this);
    return true;
}

// Rebuilds each column from the bottom up: stored purchases first, then one upgrade that is
// available if the stars left cover it, and the rest locked. With rows 0 and 1 of column 0 stored
// and 2 stars left, row 2 costs 2 and becomes available; with 1 star left it stays locked. The
// walk stops at the first row not stored as 1, so a flag above a gap has no effect.
void Upgrades::initalState() {
    // The first run on an installation clears the slot's upgrades and gives back the stars they cost.
    if (SaveSlot::initUpgradesOnce()) starsLeft = totalStars;
    for (int column = 0; column < kColumns; ++column) {
        int row = 0;
        while (row < kRows && store()->getIntegerForKey(keys().upgraded(row, column), 0) == 1)
            icons[row++][column]->showIcon(ICON_BOUGHT);
        // In a fully bought column row is now 5, one past the last icon, so there is no next
        // upgrade to look up.
        if (row == kRows) continue;
        Icons* next = icons[row][column];
        next->showIcon(next->getStarPrice() <= starsLeft ? ICON_AVAILABLE : ICON_LOCKED);
        // Starts one above the next upgrade, whose state was just set.
        for (++row; row < kRows; ++row)
            icons[row][column]->showIcon(ICON_LOCKED);
    }
}

// Accepts null, which hides the button just as a locked or bought icon does.
void Upgrades::showBuyBut(Icons* icon) {
    buyButton->setVisible(icon && icon->getIconState() == ICON_AVAILABLE);
}

// The old icon is unmarked before the new one is marked, so touching the selected icon again
// leaves it marked; the other order would clear it. selectedIcon must not be null, which init
// ensures.
void Upgrades::select(Icons* icon) {
    selectedIcon->iconIsSelect(false);
    icon->iconIsSelect(true);
    selectedIcon = icon;
    priceLabel->setString(engine::formatString("%d", icon->getStarPrice()));
    nameLabel->setString(icon->getUpgradeName());
    textLabel->setString(icon->getUpgradeText());
    preview->setSpriteFrame(icon->getPicture()->getSpriteFrame());
    showBuyBut(icon);
}

bool Upgrades::onIconTouchBegan(Icons* icon, engine::Touch* touch) {
    // The ring is centred on the icon's origin, so the area reaches into negative coordinates: a
    // ring of 90 by 90 covers -45 to 45 both ways.
    const engine::Size ring = icon->getSelectRing()->getContentSize();
    if (!TouchArea::contains(icon, touch, engine::Rect(-ring.width / 2, -ring.height / 2, ring.width, ring.height)))
        return false;
    SoundManager::playClickEffect();
    select(icon);
    return true;
}

bool Upgrades::onBuyButTouchBegan(engine::Touch* touch) {
    // A second finger is turned away while one holds the button. The listener stays attached while
    // the button is hidden, so visibility has to be tested here.
    if (buyTouch >= 0 || !buyButton->isVisible() || !FrontScreen::inBox(buyButton, touch)) return false;
    buyTouch = touch->getId();
    // The press decides what is bought: a second finger selecting another icon meanwhile changes nothing.
    pressedIcon = selectedIcon;
    SoundManager::playClickEffect();
    buyButton->setSpriteFrame("upgrades_buyBut_0002.png");
    return true;
}

// Finishes the press begun in onBuyButTouchBegan. The finger and the remembered upgrade are
// cleared before anything else is decided, so each way out leaves the button ready for a new
// press.
void Upgrades::onBuyButTouchEnded(engine::Touch* touch) {
    if (touch->getId() != buyTouch) return;
    buyTouch = -1;
    buyButton->setSpriteFrame("upgrades_buyBut_0001.png");
    Icons* icon = pressedIcon;
    pressedIcon = nullptr;
    // Checked again on release: only an available upgrade within the stars left is bought.
    if (!icon || icon->getIconState() != ICON_AVAILABLE || icon->getStarPrice() > starsLeft) {
        showBuyBut(selectedIcon);
        return;
    }
    icon->showIcon(ICON_BOUGHT);
    // The flag and the reduced star count must both be in place before initalState, which reads
    // them to open the next row. With 5 stars left and a price of 2, the rows are judged against
    // 3.
    store()->setIntegerForKey(keys().upgraded(icon->getRow(), icon->getColumn()), 1);
    starsLeft -= icon->getStarPrice();
    storeStarsLeft();
    buyButton->setVisible(false);
    initalState();
    // The selection may have moved to another icon during the press; the button comes back if that
    // one is available.
    showBuyBut(selectedIcon);
}

// The press just claims the button and changes its picture; nothing is cleared until
// resetStaEnded.
bool Upgrades::resetSta(engine::Touch* touch) {
    if (resetTouch >= 0 || !FrontScreen::inBox(resetButton, touch)) return false;
    resetTouch = touch->getId();
    resetButton->setSpriteFrame("upgrades_buttons_0002.png");
    return true;
}

void Upgrades::resetStaEnded(engine::Touch* touch) {
    if (touch->getId() != resetTouch) return;
    resetTouch = -1;
    resetButton->setSpriteFrame("upgrades_buttons_0001.png");
    // With no question asked, a reset needs the finger lifted on the button.
    if (!FrontScreen::inBox(resetButton, touch)) return;
    // The full count is restored before initalState compares prices with it. With 1 star in total,
    // the bottom rows of columns 0 to 3 cost 1 and become available, while those of columns 4 and
    // 5 cost 2 and stay locked.
    starsLeft = totalStars;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            icons[row][column]->showIcon(ICON_LOCKED);
            store()->setIntegerForKey(keys().upgraded(row, column), 0);
        }
    }
    initalState();
    // Stored after initalState because that call can still change starsLeft.
    storeStarsLeft();
    showBuyBut(selectedIcon);
}

// Keeps the stored count and the number on screen in step. It needs the star label, so it can't be
// called before init has made it.
void Upgrades::storeStarsLeft() {
    store()->setIntegerForKey(keys().starLeft(), starsLeft);
    starsLeftLabel->setString(engine::formatString("%d", starsLeft));
}

bool Upgrades::onConfirmTouchBegan(engine::Touch* touch) {
    if (doneTouch >= 0 || !FrontScreen::inBox(doneButton, touch)) return false;
    doneTouch = touch->getId();
    SoundManager::playClickEffect();
    doneButton->setSpriteFrame("upgrades_buttons_0004.png");
    return true;
}

// Leaves wherever the finger is lifted. Purchases and resets were stored as they happened, so
// nothing is saved here.
void Upgrades::onConfirmTouchEnded(engine::Touch* touch) {
    if (touch->getId() != doneTouch) return;
    doneTouch = -1;
    FrontScreen::popScreen();
}

void Upgrades::releaseButtons(engine::Touch* touch) {
    // A press the engine took back acts on nothing; its button takes the next finger again.
    const int id = touch->getId();
    // The three tests are separate rather than exclusive: the buttons don't swallow touches, so
    // nothing here rules out one finger being held by more than one of them. A touch that holds
    // none changes nothing.
    if (id == buyTouch) {
        buyTouch = -1;
        pressedIcon = nullptr;
        buyButton->setSpriteFrame("upgrades_buyBut_0001.png");
    }
    if (id == resetTouch) {
        resetTouch = -1;
        resetButton->setSpriteFrame("upgrades_buttons_0001.png");
    }
    if (id == doneTouch) {
        doneTouch = -1;
        doneButton->setSpriteFrame("upgrades_buttons_0003.png");
    }
}
