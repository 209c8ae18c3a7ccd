#include "hud/Victory.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "hud/BattleExits.h"
#include "hud/PressButton.h"
#include "hud/TouchShield.h"

using engine::Vec2;

const char* Victory::badgeFrame(int stars) {
    switch (stars) {
    case 1:
    case 2:
    case 3:
        return "victoryBadges_0002.png";
    case 4:
        return "victoryBadges_0003.png";
    default:
        return "victoryBadges_0001.png";
    }
}

Victory* Victory::createVictory(int stars, int gems, int gemsBefore, bool award, int difficulty, int level) {
    return engine::autoreleased(new (std::nothrow) Victory(), &Victory::initVictory, stars, gems, gemsBefore, award, difficulty, level);
}

bool Victory::initVictory(int starValue, int gemCount, int before, bool paid, int difficulty, int level) {
    if (!Layer::init()) return false;
    stars = starValue;
    gems = gemCount;
    gemsBefore = before;
    award = paid;
    battleLevel = level;
    battleDifficulty = difficulty;

    // Nothing behind the panel hears a touch any more: no tower is built or sold after the win.
    addChild(touch_shield::createDimLayer(), -1);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float cx = win.width / 2, cy = win.height / 2;
    auto* badge = engine::Sprite::createWithSpriteFrameName(badgeFrame(stars));
    badge->setPosition(Vec2(cx, cy + 50));
    addChild(badge, 0);
    for (int i = 0; i < stars && i < 3; ++i) {
        auto* star = engine::Sprite::createWithSpriteFrameName("victoryStars_star_0001.png");
        star->setPosition(Vec2(cx + 50.0f * (static_cast<float>(i) - static_cast<float>(stars - 1) / 2), cy - 100));
        addChild(star, 3);
    }
    if (award && gems > 0) {
        auto* gnome = engine::Sprite::createWithSpriteFrameName("win_Gnome.png");
        gnome->setPosition(Vec2(cx, cy + 100));
        addChild(gnome, 1);
        auto* count = engine::Label::createWithTTF(engine::formatString("+%d", gems), "ObelixPro.ttf", 30);
        count->setPosition(Vec2(cx + 120, cy + 100));
        addChild(count, 1);
    }
    auto* continueItem = engine::Sprite::createWithSpriteFrameName("button_continue_0001.png");
    continueItem->setPosition(Vec2(cx, cy - 160));
    addChild(continueItem, 1, kContinueTag);
    auto* restartItem = engine::Sprite::createWithSpriteFrameName("button_restart_0001.png");
    restartItem->setPosition(Vec2(cx, cy - 240));
    addChild(restartItem, 1, kRestartTag);
    PressButton::attach(continueItem, [this](engine::Node* button) { onButtonReleased(button); });
    PressButton::attach(restartItem, [this](engine::Node* button) { onButtonReleased(button); });

    // A paid award is recorded as the play mode + 1, so this mode does not pay on this level again.
    if (award && gems > 0 && difficulty >= 0 && difficulty <= 2) {
        GameManager* gm = GameManager::getInstance();
        engine::UserDefault::getInstance()->setIntegerForKey(gm->keys().gemTaken(level), difficulty + 1);
    }
    GameManager::getInstance()->setWinCounter(1);
    SoundManager::playQuestCompleted();
    ELOG("victory: asking for an interstitial");
    engine::HostBridge::get().showInterstitialAd();
    engine::UserDefault::getInstance()->setBoolForKey("isAdsJustShown", true);
    return true;
}

void Victory::onButtonReleased(engine::Node* button) {
    if (button->getTag() == kRestartTag)
        BattleExits::restart(battleLevel, battleDifficulty);
    else
        BattleExits::leave();
}
