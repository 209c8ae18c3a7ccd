#include "hud/GameOption.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/SoundManager.h"
#include "hud/BattleExits.h"
#include "hud/BoardBackground.h"
#include "hud/PlayerStateMenu.h"
#include "hud/PressButton.h"

using engine::Vec2;

GameOption* GameOption::create() {
    return engine::autoreleased(new (std::nothrow) GameOption(), &GameOption::init);
}

bool GameOption::init() {
    if (!Layer::init()) return false;
    initOption();
    initButton();
    return true;
}

void GameOption::initOption() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    panel = engine::Sprite::create();
    panel->addChild(BoardBackground::create());
    panel->setPosition(Vec2(win.width / 2, win.height / 2 + 20));
    addChild(panel, 0);
}

void GameOption::initButton() {
    auto* close = engine::Sprite::createWithSpriteFrameName("options_close_0001.png");
    close->setPosition(Vec2(337, 156));
    auto* restart = engine::Sprite::createWithSpriteFrameName("options_buttons_0003.png");
    restart->setPosition(Vec2(-145, -100));
    auto* quit = engine::Sprite::createWithSpriteFrameName("options_buttons_0001.png");
    quit->setPosition(Vec2(145, -100));
    panel->addChild(close, 0);
    panel->addChild(restart, 0, kRestartTag);
    panel->addChild(quit, 0, kQuitTag);
    PressButton::attach(close, [this](engine::Node*) {
        if (auto* hud = dynamic_cast<PlayerStateMenu*>(getParent())) hud->removeGameOption();
    });
    PressButton::attach(restart, [this](engine::Node* button) { onButtonReleased(button); });
    PressButton::attach(quit, [this](engine::Node* button) { onButtonReleased(button); });
}

void GameOption::onButtonReleased(engine::Node* button) {
    if (button->getTag() == kRestartTag)
        BattleExits::restart(battleLevel, battleDifficulty);
    else
        BattleExits::leave();
}
