/*
 * Shows the defeat panel from a single init: the board is built above its resting place, the texts
 * and buttons are hung on it, then it slides down and a callback behind the slide pauses the
 * engine. The flag boardArrived ties the parts together: pauseGame sets it and the buttons'
 * condition reads it. A released button hands over to BattleExits, a retry with the level and mode
 * held in the public fields.
 */
#include "hud/Failure.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/AdBridge.h"
#include "frame/SoundManager.h"
#include "hud/BattleExits.h"
#include "hud/FramedBoard.h"
#include "hud/PressButton.h"
#include "hud/TouchShield.h"

using engine::Vec2;

namespace {
constexpr const char* kFont = "ObelixPro.ttf";
constexpr float kFontSize = 30;
constexpr const char* kHint = "  USE GEMS TO GET\n  SPECIAL ITEMS TO BLAST\n  YOUR EMENIES!";
} // namespace

Failure* Failure::create() {
    return engine::autoreleased(new (std::nothrow) Failure(), &Failure::init);
}

bool Failure::init() {
    if (!Layer::init()) return false;
    addChild(touch_shield::createDimLayer(), 0);

    // initMap hangs its children on the panel, so initOption has to make it first.
    initOption();
    initMap();
    // The move takes back the kDrop that initOption added: with a window height of 640 the board
    // starts at 320 + 20 + 500 = 840 and stops at 340.
    panel->runAction(engine::Sequence::create(engine::MoveBy::create(kDropTime, Vec2(0, -kDrop)),
                                              engine::CallFunc::create([this] { pauseGame(); })));
    SoundManager::playQuestFailed();
    return true;
}

void Failure::initOption() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    panel = FramedBoard::create();
    panel->setPosition(Vec2(win.width / 2, win.height / 2 + 20 + kDrop));
    addChild(panel, 0);
}

void Failure::initMap() {
    auto* title = engine::Label::createWithTTF("DEFEAT!", kFont, kFontSize);
    title->setColor(engine::Color3B(255, 255, 255));
    title->setPosition(Vec2(0, 150));
    panel->addChild(title, 1);
    auto* items = engine::Sprite::createWithSpriteFrameName("defeat_items.png");
    items->setPosition(Vec2(140, 60));
    panel->addChild(items, 2);
    auto* hint = engine::Label::createWithTTF(kHint, kFont, kFontSize, engine::Size(0, 0), engine::TextHAlignment::Left,
                                              engine::TextVAlignment::Top);
    hint->setColor(engine::Color3B(255, 255, 255));
    hint->setPosition(Vec2(-150, 60));
    panel->addChild(hint, 2);
    auto* retry = engine::Sprite::createWithSpriteFrameName("options_buttons_0003.png");
    retry->setPosition(Vec2(-145, -100));
    panel->addChild(retry, 0, kRetryTag);
    auto* back = engine::Sprite::createWithSpriteFrameName("options_buttons_0001.png");
    back->setPosition(Vec2(145, -100));
    panel->addChild(back, 0, kBackTag);
    // Until the board has arrived the buttons take no touch (the dim layer swallows it): a button that
    // acted during the slide would race the pending pause.
    const auto arrived = [this] { return boardArrived; };
    PressButton::attach(
        retry, [this](engine::Node* button) { onButtonReleased(button); }, arrived);
    PressButton::attach(
        back, [this](engine::Node* button) { onButtonReleased(button); }, arrived);

    ELOG("defeat: asking for an interstitial");
    AdBridge::shared()->showInterstitialAd();
    engine::UserDefault::getInstance()->setBoolForKey("isAdsJustShown", true);
}

void Failure::pauseGame() {
    // Set before the test below, so the buttons come alive even when the pause is skipped.
    boardArrived = true;
    const engine::Scene* scene = getScene();
    // The director's pause is global, so pausing after another scene has taken over would stop
    // that scene instead.
    if (!isRunning() || !scene || scene != engine::Director::getInstance()->getRunningScene()) return;
    engine::Director::getInstance()->pause();
}

void Failure::onButtonReleased(engine::Node* button) {
    // Any tag other than kRetryTag leaves. battleLevel and battleDifficulty start at 0, so they
    // have to be set on the panel before a retry is released.
    if (button->getTag() == kRetryTag)
        BattleExits::restart(battleLevel, battleDifficulty);
    else
        BattleExits::leave();
}
