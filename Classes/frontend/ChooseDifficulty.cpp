/*
 * Shows the briefing of one level and lets the player pick one of three modes before the battle.
 * The scene is built in two steps: init creates the board, badges, menus and toggles, then
 * initWithLevel reads the level's texts and stored stars and fills them in. The star value decides
 * which badges are lit and whether the second and third modes are open. A tap on a toggle goes
 * through selectMode, which keeps the mode, the toggles and the labels in step; the start button
 * then hands level and mode to the battle.
 */
#include "frontend/ChooseDifficulty.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "battle/GameScene.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "frame/TransitionGame.h"
#include "frontend/AuthoredText.h"

using engine::Vec2;

namespace {

// Indexed by mode, as are the tables below: 0 campaign, 1 heroic, 2 iron. These are only the texts
// shown on the briefing.
constexpr const char* kGemRewards[3] = {"  : 0", "  : 5", "  : 10"};
constexpr const char* kStarRewards[3] = {"  : Up to 3", "  : 4", "  : 5"};
// The keys in a description entry that hold each mode's heading (blue) and body text (black).
constexpr const char* kBlueKeys[3] = {"blueStr1", "blueStr2", "blueStr3"};
constexpr const char* kBlackKeys[3] = {"blackStr1", "blackStr2", "blackStr3"};
constexpr engine::Color3B kBlue(65, 94, 241);
constexpr const char* kFont = "Marker Felt.ttf";

// A badge's place on the magnifier, its tilt, its two pictures, and the lowest star value at which
// the lit picture is shown.
struct Badge {
    float x, y, rotation;
    const char* unlit;
    const char* lit;
    int litFrom;
};
// The litFrom values rise by one, so a star value of 2 lights the first two badges and 4 the first
// four. The array's size is tied to kBadgeCount, which the loops over the badges also use.
constexpr Badge kBadges[ChooseDifficulty::kBadgeCount] = {
    {237, 431, -30, "levelSelect_badges_0002.png", "levelSelect_badges_0001.png", 1},
    {288, 451, -15, "levelSelect_badges_0002.png", "levelSelect_badges_0001.png", 2},
    {338, 457, 0, "levelSelect_badges_0002.png", "levelSelect_badges_0001.png", 3},
    {388, 451, 15, "levelSelect_badges_0004.png", "levelSelect_badges_0003.png", 4},
    {438, 431, 30, "levelSelect_badges_0006.png", "levelSelect_badges_0005.png", 5},
};

// One look of a mode button: a normal and a pressed picture (the same one when only one is given).
engine::MenuItemSprite* look(const char* normal, const char* pressed = nullptr) {
    return engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName(normal),
                                          engine::Sprite::createWithSpriteFrameName(pressed ? pressed : normal));
}

// A text of an entry: a string value under `key` within the authored-text bounds, else empty.
std::string textOf(const engine::ValueMap& entry, const char* key, const std::string& file, size_t index) {
    // A missing key and a value of another type are treated alike: the error is logged and the
    // text is left empty, so one bad entry does not stop the briefing.
    auto it = entry.find(key);
    if (it == entry.end() || it->second.getType() != engine::Value::Type::String) {
        engine::Log::error("%s: entry %zu has no text \"%s\"", file.c_str(), index, key);
        return {};
    }
    return AuthoredText::bounded(it->second.asString(), file, index, key);
}

// The position is the text's upper left corner, and longer texts grow to the right and down from
// it. A width of 0 sets no limit, as the level title uses it; otherwise the text wraps at that
// width.
engine::Label* briefingLabel(const std::string& text, float size, Vec2 position, engine::Color3B colour, float width) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
    label->setColor(colour);
    label->setAnchorPoint(Vec2(0, 1));
    label->setRotation(3);
    label->setPosition(position);
    if (width > 0) {
        label->setMaxLineWidth(width);
        label->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    }
    return label;
}

} // namespace

std::string ChooseDifficulty::descriptionFile(int level) {
    return engine::formatString("level%d_description.xml", level);
}

// Reads the texts of all three modes from a property list whose root is an array. When the file
// cannot be read, the error is logged and the untouched Description is returned with nothing
// filled in, so callers still get an object they can use.
ChooseDifficulty::Description ChooseDifficulty::readDescription(const std::string& file) {
    Description texts;
    engine::Value root;
    std::string error;
    auto* files = engine::FileUtils::getInstance();
    if (files->readPlistAs(file, engine::Value::Type::Vector, root, &error) != engine::FileUtils::ReadResult::Ok) {
        engine::Log::error("briefing: cannot read %s: %s", file.c_str(), error.c_str());
        return texts;
    }
    const engine::ValueVector& entries = root.asValueVector();
    for (size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].getType() != engine::Value::Type::Map) {
            engine::Log::error("%s: entry %zu is not a dictionary; skipped", file.c_str(), k);
            continue;
        }
        const engine::ValueMap& entry = entries[k].asValueMap();
        auto id = entry.find("id");
        // An entry counts only if its integer id equals its place in the array: id 0 in first
        // place is used, id 3 in second place is passed over without a log line. Both sides are
        // widened to a signed type, so a negative id cannot match.
        if (id == entry.end() || id->second.getType() != engine::Value::Type::Integer ||
            static_cast<long long>(id->second.asInt()) != static_cast<long long>(k))
            continue;
        // The loop goes on after a match, so if several entries match, the last one's texts stand.
        texts.title = textOf(entry, "blueStrTop", file, k);
        for (size_t m = 0; m < 3; ++m) {
            texts.blue[m] = textOf(entry, kBlueKeys[m], file, k);
            texts.black[m] = textOf(entry, kBlackKeys[m], file, k);
            // The reward texts come from the tables above and not from the file, but they are set
            // only when an entry matches.
            texts.gemRewards[m] = kGemRewards[m];
            texts.starRewards[m] = kStarRewards[m];
        }
        texts.found = true;
    }
    return texts;
}

engine::Scene* ChooseDifficulty::createSceneWithLevel(int level) {
    engine::Scene* scene = engine::Scene::create();
    if (ChooseDifficulty* layer = create()) {
        // Must follow create, since it uses the board, magnifier and toggles that init has made.
        layer->initWithLevel(level);
        scene->addChild(layer);
    }
    return scene;
}

ChooseDifficulty* ChooseDifficulty::create() {
    return engine::autoreleased(new (std::nothrow) ChooseDifficulty(), &ChooseDifficulty::init);
}

bool ChooseDifficulty::init() {
    if (!Layer::init()) return false;
    setName("ChooseDifficulty");
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    const float W = visibleSize.width, H = visibleSize.height;

    // Tiles are laid from the lower left corner at steps of 320 and 160, with the last ones
    // starting at x 960 and y 640.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) {
            engine::Sprite* tile = engine::Sprite::createWithSpriteFrameName("encyclopedia_bgTile.png");
            tile->setAnchorPoint(Vec2(0, 0));
            tile->setPosition(320.0f * static_cast<float>(i), 160.0f * static_cast<float>(j));
            addChild(tile, 0);
        }
    board = engine::Sprite::createWithSpriteFrameName("LevelSelect_Bg.png");
    board->setName("board");
    // Anchored at the middle of its right side, so the board ends at the screen's right edge and a
    // wider board reaches out past the left one.
    board->setAnchorPoint(Vec2(1, 0.5f));
    board->setPosition(W, H / 2);
    addChild(board, 1);

    loupe = engine::Sprite::createWithSpriteFrameName("LevelSelect_loupe.png");
    loupe->setName("loupe");
    // The magnifier is placed in board coordinates. The board's right edge is at screen x W, so
    // screen x 0 is boardWidth - W on the board. For a board 1000 wide, a screen of 960 and a
    // magnifier 400 wide, its centre is at 40 + 200 = 240.
    const float boardWidth = board->getContentSize().width;
    const float loupeWidth = loupe->getContentSize().width;
    // The magnifier's left edge at the screen's left edge, but never right of the screen's middle.
    float x = boardWidth - W + loupeWidth / 2;
    if (x + loupeWidth / 2 > W / 2) x = W / 2;
    loupe->setPosition(x, 390);
    board->addChild(loupe, 2);
    for (int i = 0; i < kBadgeCount; ++i) {
        // Every badge starts unlit; setBadges later swaps the picture on the same sprite.
        badges[static_cast<size_t>(i)] = engine::Sprite::createWithSpriteFrameName(kBadges[i].unlit);
        engine::Sprite* badge = badges[static_cast<size_t>(i)];
        badge->setName(engine::formatString("badge%d", i + 1));
        badge->setPosition(kBadges[i].x, kBadges[i].y);
        badge->setRotation(kBadges[i].rotation);
        loupe->addChild(badge, 9);
    }

    auto* back = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("LevelSelect_Back_0001.png"),
                                                engine::Sprite::createWithSpriteFrameName("LevelSelect_Back_0002.png"),
                                                [this](engine::Ref* sender) { menuCallback(sender); });
    back->setName("backItem");
    back->setPosition(W - 60, 580);
    // The menu sits at the origin, so the item's position is also its position on the layer. The
    // other two menus do the same.
    engine::Menu* backMenu = engine::Menu::createWithItems({back});
    backMenu->setPosition(0, 0);
    addChild(backMenu, 2);
    auto* start =
        engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("levelSelect_startMode_0001.png"),
                                       engine::Sprite::createWithSpriteFrameName("levelSelect_startMode_0002.png"),
                                       [this](engine::Ref* sender) { menuCallnext(sender); });
    start->setName("startItem");
    start->setPosition(0.83f * W, 100);
    engine::Menu* startMenu = engine::Menu::createWithItems({start});
    startMenu->setPosition(0, 0);
    addChild(startMenu, 2);

    // The campaign toggle has two looks and the others three, because only those two are ever set
    // to kLocked.
    campaignToggle = engine::MenuItemToggle::createWithCallback(
        [this](engine::Ref* sender) { starMenuCallback1(sender); },
        {look("levelSelect_butModes_0005.png", "levelSelect_butModes_0001.png"),
         look("levelSelect_butModes_0001.png", "levelSelect_butModes_0005.png")});
    heroicToggle = engine::MenuItemToggle::createWithCallback(
        [this](engine::Ref* sender) { starMenuCallback2(sender); },
        {look("levelSelect_butModes_0006.png"), look("levelSelect_butModes_0002.png"),
         look("levelSelect_butModes_0004.png")});
    ironToggle = engine::MenuItemToggle::createWithCallback([this](engine::Ref* sender) { starMenuCallback3(sender); },
                                                            {look("levelSelect_butModes_0007.png"),
                                                             look("levelSelect_butModes_0003.png"),
                                                             look("levelSelect_butModes_0004.png")});
    campaignToggle->setName("campaignToggle");
    heroicToggle->setName("heroicToggle");
    ironToggle->setName("ironToggle");
    campaignToggle->setPosition(0.12f * W, 20);
    heroicToggle->setPosition(0.24f * W, 20);
    ironToggle->setPosition(0.36f * W, 20);
    engine::Menu* modes = engine::Menu::createWithItems({campaignToggle, heroicToggle, ironToggle});
    modes->setPosition(0, 0);
    addChild(modes, 2);

    // The starting state is that of a level without stars: campaign chosen, the others locked.
    mode = 0;
    campaignToggle->setSelectedIndex(kSelected);
    heroicToggle->setSelectedIndex(kLocked);
    ironToggle->setSelectedIndex(kLocked);
    // The selected mode needs no tap and the locked ones may not take any. setBadges enables the
    // other two once the stars allow it.
    for (engine::MenuItemToggle* toggle : {campaignToggle, heroicToggle, ironToggle})
        toggle->setEnabled(false);
    campaignToggle->setTag(1);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::Back) onBackKey();
    };
    // The listener is tied to this layer in the scene graph, and the key acts on release.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

// Fills the briefing for one level. It needs init to have run and adds new labels and icons on
// each call, so it is meant to run once per layer.
bool ChooseDifficulty::initWithLevel(int levelNumber) {
    const Description texts = readDescription(descriptionFile(levelNumber));
    titleText = texts.title;
    blueTexts = texts.blue;
    blackTexts = texts.black;
    gemRewardTexts = texts.gemRewards;
    starRewardTexts = texts.starRewards;

    const float W = visibleSize.width;
    const float boardWidth = board->getContentSize().width;
    const float loupeRight = loupe->getPositionX() + loupe->getContentSize().width / 2;
    // The space on the board right of the magnifier decides the wrap width. With a board 1000 wide
    // and the magnifier ending at 440, room is 560, which is 40 short of 600, so the width is 460.
    // From 600 on it stays 500.
    const float room = boardWidth - loupeRight;
    float width = 500;
    // Narrow boards leave less room beside the magnifier; a width below 0 would mean no room at all.
    if (room < 600) width = std::max(0.0f, std::trunc(500 - (600 - room)));

    // At 34 the longest level title ends before the back button.
    engine::Label* title = briefingLabel(titleText, 34, Vec2(W / 2, 620), engine::Color3B::black(), 0);
    title->setName("title");
    addChild(title, 1);
    // The labels start with the texts of mode 0, matching the mode set in init. The heading, body
    // and two reward labels are kept as members because selectMode changes their strings.
    modeTitleLabel = briefingLabel(blueTexts[0], 30, Vec2(W / 2, 570), kBlue, width);
    modeTitleLabel->setName("modeTitle");
    addChild(modeTitleLabel, 1);
    modeTextLabel = briefingLabel(blackTexts[0], 21, Vec2(W / 2, 525), engine::Color3B::black(), width);
    modeTextLabel->setName("modeText");
    addChild(modeTextLabel, 1);
    engine::Label* caption = briefingLabel("Reward : ", 30, Vec2(W / 2, 280), engine::Color3B::black(), width);
    addChild(caption, 1);
    gemIcon = engine::Sprite::createWithSpriteFrameName("gemsReward_0001.png");
    gemIcon->setScale(1.5f);
    gemIcon->setAnchorPoint(Vec2(0, 1));
    gemIcon->setRotation(3);
    gemIcon->setPosition(W / 2, 235);
    addChild(gemIcon, 1);
    starIcon = engine::Sprite::createWithSpriteFrameName("mainmenu_saveslot_icons_0001.png");
    starIcon->setScale(0.75f);
    starIcon->setAnchorPoint(Vec2(0, 1));
    starIcon->setRotation(3);
    // Placed from the gem icon, as the reward labels are from their icons, so moving the gem icon
    // moves the whole row.
    starIcon->setPosition(gemIcon->getPositionX() + 150, 235);
    addChild(starIcon, 1);
    gemRewardLabel =
        briefingLabel(gemRewardTexts[0], 25, Vec2(gemIcon->getPositionX() + 30, 235), engine::Color3B::black(), width);
    gemRewardLabel->setName("gemReward");
    addChild(gemRewardLabel, 1);
    starRewardLabel = briefingLabel(starRewardTexts[0], 25, Vec2(starIcon->getPositionX() + 35, 225),
                                    engine::Color3B::black(), width);
    starRewardLabel->setName("starReward");
    addChild(starRewardLabel, 1);

    ELOG("size is %f", static_cast<double>(W));
    // On wide screens the title, heading and body move right by 60, for example from 640 to 700 at
    // a width of 1280. The reward row keeps its place.
    if (W >= 1200)
        for (engine::Node* label : {static_cast<engine::Node*>(title), static_cast<engine::Node*>(modeTitleLabel),
                                    static_cast<engine::Node*>(modeTextLabel)})
            label->setPositionX(W / 2 + 60);

    // Kept for menuCallnext, which starts the battle of this level.
    level = levelNumber;
    // A level without a stored value counts as 0 stars, which leaves the other two modes locked.
    const int starValue =
        engine::UserDefault::getInstance()->getIntegerForKey(GameManager::getInstance()->keys().levelStar(level), 0);
    // The selected mode stands higher than the others. selectMode relies on this when it lowers
    // the old choice by the same amount.
    campaignToggle->setPositionY(campaignToggle->getPositionY() + kModeRise);
    setBadges(starValue);

    // The pictures are numbered from 1 and the levels from 0, so level 0 shows thumb_stage1.png.
    engine::Sprite* thumbnail =
        engine::Sprite::createWithSpriteFrameName(engine::formatString("thumb_stage%d.png", level + 1));
    thumbnail->setName("thumbnail");
    thumbnail->setAnchorPoint(Vec2(1, 0.5f));
    const engine::Size lens = loupe->getContentSize();
    // Position minus anchor offset is the magnifier's lower left corner on the board. Adding the
    // full width and half the height gives the middle of its right side, which the thumbnail's own
    // anchor meets. A magnifier of 400 by 400 centred at (240, 390) gives (440, 390).
    thumbnail->setPosition(loupe->getPosition() - loupe->getAnchorPointInPoints() + Vec2(lens.width, lens.height / 2));
    // Depth 1 puts the thumbnail under the magnifier, which is at depth 2.
    board->addChild(thumbnail, 1);
    return true;
}

// Gives null outside 0 to 2. selectMode uses the result unchecked and so must be given a valid
// mode.
engine::MenuItemToggle* ChooseDifficulty::getToggle(int m) const {
    switch (m) {
    case 0:
        return campaignToggle;
    case 1:
        return heroicToggle;
    case 2:
        return ironToggle;
    default:
        return nullptr;
    }
}

engine::Sprite* ChooseDifficulty::getBadge(int i) const {
    return i >= 0 && i < kBadgeCount ? badges[static_cast<size_t>(i)] : nullptr;
}

// Brings badges and toggles in line with a star value from 0 to 5. Any other value is ignored and
// leaves everything as it was.
void ChooseDifficulty::setBadges(int starValue) {
    if (starValue < 0 || starValue > 5) return;
    campaignToggle->setSelectedIndex(kSelected);
    campaignToggle->setEnabled(false);
    // Three stars open both other modes together: with 2 they stay locked and disabled, with 3
    // they become available.
    const bool open = starValue >= 3;
    for (engine::MenuItemToggle* toggle : {heroicToggle, ironToggle}) {
        toggle->setSelectedIndex(open ? kAvailable : kLocked);
        toggle->setEnabled(open);
    }
    for (int i = 0; i < kBadgeCount; ++i)
        badges[static_cast<size_t>(i)]->setSpriteFrame(starValue >= kBadges[i].litFrom ? kBadges[i].lit
                                                                                       : kBadges[i].unlit);
    if (starValue == 0) campaignToggle->setPositionY(campaignToggle->getPositionY() + kModeRise);
}

// Makes m, which must be 0 to 2, the chosen mode. It works in two passes: the first moves the
// toggles, and the second sets their looks.
void ChooseDifficulty::selectMode(int m) {
    SoundManager::playClickEffect();
    mode = m;
    // This pass finds the old choice by its look, so it has to finish before the next loop
    // overwrites the looks. Going from campaign to heroic, heroic rises, campaign still shows
    // kSelected and sinks, and iron stays.
    for (int other = 0; other < 3; ++other) {
        engine::MenuItemToggle* toggle = getToggle(other);
        if (other == m) {
            toggle->runAction(engine::MoveBy::create(0.1f, Vec2(0, kModeRise)));
            continue;
        }
        // The toggle that was selected before shows look 0 still (the tapped one has already advanced).
        if (toggle->getSelectedIndex() == kSelected)
            toggle->runAction(engine::MoveBy::create(0.1f, Vec2(0, -kModeRise)));
    }
    for (int other = 0; other < 3; ++other) {
        engine::MenuItemToggle* toggle = getToggle(other);
        // Sets the look outright, whatever look the tap moved the toggle to. The unchosen modes
        // become available and not locked, since a mode can be switched by tapping only when the
        // others are open.
        toggle->setSelectedIndex(other == m ? kSelected : kAvailable);
        // The chosen toggle is disabled, so a second tap cannot raise it again.
        toggle->setEnabled(other != m);
    }
    const size_t i = static_cast<size_t>(m);
    modeTitleLabel->setString(blueTexts[i]);
    modeTextLabel->setString(blackTexts[i]);
    gemRewardLabel->setString(gemRewardTexts[i]);
    starRewardLabel->setString(starRewardTexts[i]);
}

// The three callbacks differ only in the mode they pass; the toggle has already moved to its next
// look when they run.
void ChooseDifficulty::starMenuCallback1(engine::Ref*) {
    selectMode(0);
}
void ChooseDifficulty::starMenuCallback2(engine::Ref*) {
    selectMode(1);
}
void ChooseDifficulty::starMenuCallback3(engine::Ref*) {
    selectMode(2);
}

// Starts the battle with the level and mode chosen here. The scene stack is changed only after
// both the battle and its transition exist, so a failure leaves the briefing in place.
void ChooseDifficulty::menuCallnext(engine::Ref*) {
    SoundManager::playClickEffect();
    engine::Director* director = engine::Director::getInstance();
    // Built before the doors close; a battle that cannot be built leaves the player here.
    GameScene* battle = GameScene::playGame(level, mode);
    if (!battle) {
        engine::Log::error("briefing: the battle of level %d (mode %d) could not be built", level, mode);
        return;
    }
    TransitionGame* transition = TransitionGame::create(kTransitionTime, battle);
    if (!transition) return;
    // First drops the scenes above the root, then puts the transition in the root's place. With
    // three scenes stacked, one is left afterwards, so no menu scene waits beneath the battle.
    director->popToRootScene();
    director->replaceScene(transition);
}

// The back button takes the same way out as the back key, with a click sound added.
void ChooseDifficulty::menuCallback(engine::Ref*) {
    SoundManager::playClickEffect();
    onBackKey();
}

void ChooseDifficulty::onBackKey() {
    // Popping the last scene would end the game: the briefing leaves only when it covers another.
    engine::Director* director = engine::Director::getInstance();
    // With two scenes on the stack the briefing is popped and the one below returns; with one,
    // nothing happens.
    if (director->getSceneStackDepth() > 1) director->popScene();
}
