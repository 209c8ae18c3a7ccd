#include "hud/PlayerStateMenu.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/MyAnimation.h"
#include "frame/SoundManager.h"
#include "frame/StoredCounts.h"
#include "hud/GameOption.h"
#include "hud/HudHost.h"
#include "hud/MonsterInfoLayer.h"
#include "hud/PressButton.h"
#include "hud/TouchShield.h"
#include "hud/TowerInfoLayer.h"

using engine::Vec2;

namespace {

constexpr const char* kLabelFont = "SohoGothicProMedium.ttf";
constexpr float kLabelSize = 20;
constexpr const char* kInactive = "inactive";
const Vec2 kInfoBarStart(620, -50);

// The heroes whose sheet and animations the HUD loads for the battle, by saved name.
struct HeroSet {
    const char* savedName;
    const char* sheet;
    void (MyAnimation::*animations)();
};

constexpr HeroSet kHeroSets[] = {
    {"KESTRUN", "hero/hero1.plist", &MyAnimation::init_HeroKestrun},
    {"VALDRIN", "hero/hero2.plist", &MyAnimation::init_HeroValdrin},
    {"DRAVICK", "hero/hero3.plist", &MyAnimation::init_HeroDravick},
    {"ORRISEN", "hero/hero4.plist", &MyAnimation::init_HeroOrrisen},
    {"FEYRAND", "hero/hero5.plist", &MyAnimation::init_HeroFeyrand},
};

engine::Label* makeLabel(const std::string& text) {
    return engine::Label::createWithTTF(text, kLabelFont, kLabelSize, engine::Size(0, 0), engine::TextHAlignment::Left,
                                        engine::TextVAlignment::Top);
}

engine::ProgressTimer* makeRecharge(engine::Sprite* picture) {
    auto* timer = engine::ProgressTimer::create(picture);
    timer->setType(engine::ProgressTimer::Type::Radial);
    timer->setReverseDirection(true);
    return timer;
}

} // namespace

PlayerStateMenu* PlayerStateMenu::create() {
    return engine::autoreleased(new (std::nothrow) PlayerStateMenu(), &PlayerStateMenu::init);
}

void PlayerStateMenu::bindHost(HudHost* battle) {
    host = battle;
}

bool PlayerStateMenu::init() {
    if (!Layer::init()) return false;
    frozenOverlayShown = false;
    buildLayout();
    addPauseListener();
    return true;
}

void PlayerStateMenu::buildLayout() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;

    hudBackground = engine::Sprite::createWithSpriteFrameName("hud_background.png");
    hudBackground->setAnchorPoint(Vec2(0, 1));
    hudBackground->setPosition(Vec2(20, H - 20 + kSlide));
    addChild(hudBackground, 0);
    const engine::Size bg = hudBackground->getContentSize();

    lifeLabel = makeLabel("0");
    lifeLabel->setPosition(Vec2(bg.width / 4, bg.height / 4 * 3));
    hudBackground->addChild(lifeLabel);
    goldLabel = makeLabel("0");
    goldLabel->setPosition(Vec2(bg.width / 4 * 3, bg.height / 4 * 3));
    hudBackground->addChild(goldLabel);
    waveLabel = makeLabel("");
    waveLabel->setPosition(Vec2(bg.width / 2, bg.height / 4));
    hudBackground->addChild(waveLabel);

    pauseButton = engine::Sprite::createWithSpriteFrameName("hud_buttons_0001.png");
    pauseButton->setAnchorPoint(Vec2(1, 1));
    pauseButton->setPosition(Vec2(W - 20, H - 20 + kSlide));
    addChild(pauseButton, 0);

    // The skill button is made here but joins the HUD only with a hero.
    heroSkillButton = engine::Sprite::createWithSpriteFrameName("power_portrait_fireball_0001.png");
    heroSkillButton->setAnchorPoint(Vec2(0, 0));
    heroSkillButton->setPosition(Vec2(-120, 110));
    heroSkillButton->setName(kInactive);

    readChosenHero();

    stoneButton = engine::Sprite::createWithSpriteFrameName("power_portrait_fireball_0001.png");
    stoneButton->setAnchorPoint(Vec2(0, 0));
    stoneButton->setPosition(Vec2(10, -20));
    stoneButton->setName(kInactive);
    addChild(stoneButton, 1);
    stoneReady = false;

    paratrooperButton = engine::Sprite::createWithSpriteFrameName("power_portrait_reinforcement_0001.png");
    paratrooperButton->setAnchorPoint(Vec2(0, 0));
    paratrooperButton->setPosition(Vec2(120, -20));
    paratrooperButton->setName(kInactive);
    addChild(paratrooperButton, 1);
    paratrooperReady = false;

    backpackButton = engine::Sprite::createWithSpriteFrameName("power_portrait_backpack_0001.png");
    backpackButton->setAnchorPoint(Vec2(1, 0));
    backpackButton->setPosition(Vec2(W - 10, -20));
    backpackButton->setName(kInactive);
    addChild(backpackButton, 1);

    backpackPanel = engine::Sprite::createWithSpriteFrameName("backPack_hover.png");
    backpackPanel->setAnchorPoint(Vec2(1, 0));
    backpackPanel->setPosition(Vec2(W - 60, 120));
    backpackPanel->setVisible(false);
    addChild(backpackPanel, -1);

    for (int i = 0; i < kItemCount; ++i) {
        const std::string countKey = GameManager::getInstance()->keys().shop(i);
        const int count = StoredCounts::read(countKey, 0, StoredCounts::kMaxItems);
        itemFrameName =
            engine::formatString(count >= 1 ? "backPack_icons_000%d.png" : "backPack_icons_off_000%d.png", i + 1);
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(itemFrameName);
        icon->setAnchorPoint(Vec2(1, 0));
        icon->setPosition(Vec2(540.0f - 85.0f * static_cast<float>(i), -20));
        icon->setName(countKey);
        backpackPanel->addChild(icon, 0, i);
        const engine::Size iconSize = icon->getContentSize();
        engine::Label* countLabel = makeLabel(engine::formatString("%d", count));
        countLabel->setPosition(Vec2(iconSize.width / 4 * 3, iconSize.height / 4));
        icon->addChild(countLabel, 0, 101);
        backpackItems[i] = icon;
    }

    stoneTimer = makeRecharge(engine::Sprite::createWithSpriteFrameName("power_loading.png"));
    stoneTimer->setAnchorPoint(Vec2(0, 0));
    stoneTimer->setPosition(Vec2(10, -20));
    stoneTimer->setPercentage(100);
    addChild(stoneTimer, 1, kStoneTimerTag);

    paratrooperTimer = makeRecharge(engine::Sprite::createWithSpriteFrameName("power_loading.png"));
    paratrooperTimer->setAnchorPoint(Vec2(0, 0));
    paratrooperTimer->setPosition(Vec2(120, -20));
    paratrooperTimer->setPercentage(100);
    addChild(paratrooperTimer, 1, kParatrooperTimerTag);

    heroSkillTimer = makeRecharge(engine::Sprite::create("skill_powerloading.png"));
    heroSkillTimer->setAnchorPoint(Vec2(0, 0));
    heroSkillTimer->setPosition(Vec2(-120, 110));
    heroSkillTimer->setPercentage(0);
    addChild(heroSkillTimer, 2, kHeroSkillTimerTag);
}

void PlayerStateMenu::readChosenHero() {
    heroSkillReady = true;
    chosenHeroName =
        engine::UserDefault::getInstance()->getStringForKey(GameManager::getInstance()->keys().heroUsed(), "");
    for (const HeroSet& set : kHeroSets) {
        if (chosenHeroName != set.savedName) continue;
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(set.sheet);
        (MyAnimation::getInstance()->*set.animations)();
    }
    // The portrait and the skill button join the HUD together with the heroes themselves.
}

void PlayerStateMenu::addPauseListener() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        if (!PressButton::isInside(pauseButton, touch->getLocation())) return false;
        SoundManager::playClickEffect();
        return true;
    };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        if (backpackButton->getName() == "active") resetBackpackButton();
        removeInfoBars();
        addGameOption();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  pauseButton);
}

void PlayerStateMenu::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    hudBackground->runAction(engine::MoveBy::create(kSlideTime, Vec2(0, -kSlide)));
    pauseButton->runAction(engine::MoveBy::create(kSlideTime, Vec2(0, -kSlide)));
    if (heroPortrait) heroPortrait->runAction(engine::MoveBy::create(kSlideTime, Vec2(kSlide, 0)));
}

// --- labels ---

void PlayerStateMenu::setLife(int lives) {
    lifeLabel->setString(engine::formatString("%d", lives));
}

void PlayerStateMenu::setGold(int gold) {
    goldLabel->setString(engine::formatString("%d", gold));
}

void PlayerStateMenu::setWave(int wave, int total) {
    waveLabel->setString(engine::formatString("WAVE %d/%d", wave, total));
}

void PlayerStateMenu::startProgressTimers() {
    // The meteor and reinforcement recharges arrive with the spell buttons; until then both stay spent.
}

// --- options panel ---

void PlayerStateMenu::initGameOption() {
    gameOption = GameOption::create();
    if (!gameOption) {
        engine::Log::error("the options panel could not be made");
        return;
    }
    gameOption->battleLevel = getLevel();
    gameOption->battleDifficulty = getDifficult();
    gameOption->onClose = [this] { removeGameOption(); };
    gameOption->setPosition(optionsHiddenPosition());
    addChild(gameOption, kGameOptionZ);
}

Vec2 PlayerStateMenu::optionsHiddenPosition() {
    return Vec2(0, engine::Director::getInstance()->getVisibleSize().height);
}

void PlayerStateMenu::addGameOption() {
    // Open already (or opening): a second pause does nothing.
    if (optionsOpen) return;
    optionsOpen = true;
    removeChildByTag(kDimLayerTag, true);
    // Above every HUD control, so none of them hears a touch while the panel is up.
    addChild(touch_shield::createDimLayer(), kDimLayerZ, kDimLayerTag);
    if (!gameOption) return;
    // Absolute places and a fresh slide: a close during the slide-in leaves nothing half done.
    gameOption->stopAllActions();
    gameOption->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideTime, Vec2(0, 0)),
                                                   engine::CallFunc::create([this] { pauseGame(); })));
}

void PlayerStateMenu::pauseGame() {
    if (!optionsOpen || !isRunning()) return;
    engine::Director::getInstance()->pause();
    ELOG("game paused for the options panel");
    engine::UserDefault::getInstance()->setBoolForKey("isAdsJustShown", true);
}

void PlayerStateMenu::removeGameOption() {
    if (!optionsOpen) return;
    optionsOpen = false;
    engine::Director::getInstance()->resume();
    if (gameOption) {
        // Stopping the slide-in also cancels its pending pause.
        gameOption->stopAllActions();
        gameOption->runAction(engine::MoveTo::create(kSlideTime, optionsHiddenPosition()));
    }
    removeChildByTag(kDimLayerTag, true);
}

// --- information bars ---

void PlayerStateMenu::resetBackpackButton() {
    backpackButton->setSpriteFrame("power_portrait_backpack_0001.png");
    backpackButton->setName(kInactive);
    backpackPanel->setVisible(false);
}

void PlayerStateMenu::removeInfoBars() {
    removeTowerInfo();
    removeMonsterInfo();
    removeHeroInfo();
}

void PlayerStateMenu::showInfoBar(engine::Node* bar, int tag) {
    removeInfoBars();
    resetBackpackButton();
    if (!bar) return;
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setPosition(kInfoBarStart);
    addChild(bar, 0, tag);
    bar->runAction(engine::MoveBy::create(kSlideTime, Vec2(0, kSlide)));
}

// The bars themselves come with the towers, monster details and heroes; until then a selection only
// clears the bar that was shown.
void PlayerStateMenu::showTowerInfo(int towerType) {
    showInfoBar(TowerInfoLayer::createTowerInfoLayer(towerType), kTowerInfoTag);
}

void PlayerStateMenu::showMonsterInfo(BaseMonster* monster) {
    showInfoBar(MonsterInfoLayer::createMonsterInfoLayer(monster), kMonsterInfoTag);
}

void PlayerStateMenu::showHeroInfo(engine::Node*) {
    showInfoBar(nullptr, kHeroInfoTag);
}

void PlayerStateMenu::removeTowerInfo() {
    removeChildByTag(kTowerInfoTag, true);
}

void PlayerStateMenu::removeMonsterInfo() {
    removeChildByTag(kMonsterInfoTag, true);
}

void PlayerStateMenu::removeHeroInfo() {
    removeChildByTag(kHeroInfoTag, true);
}
