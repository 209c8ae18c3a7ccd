/*
 * Builds the hub in a single pass of init: background tiles first, then four buttons made by one
 * local helper, then a still picture on top. Positions are fractions of the visible size, while
 * the button sizes follow FrontScreen::uiScale. A click plays the sound and then runs the button's
 * action, which pushes another scene or pops this one, so the hub waits on the scene stack under
 * the page it opened.
 */
#include "frontend/EncyclopediaScene.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/SoundManager.h"
#include "frontend/EncyclopaediaTips.h"
#include "frontend/Enemy.h"
#include "frontend/FrontScreen.h"
#include "frontend/Tower.h"

using engine::Vec2;

EncyclopediaScene* EncyclopediaScene::create() {
    return engine::autoreleased(new (std::nothrow) EncyclopediaScene(), &EncyclopediaScene::init);
}

engine::Scene* EncyclopediaScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // A layer that could not be made leaves the scene empty, but the caller still gets a scene to
    // push.
    if (EncyclopediaScene* layer = create()) scene->addChild(layer, 0);
    return scene;
}

bool EncyclopediaScene::init() {
    if (!Layer::init()) return false;
    setName("EncyclopediaScene");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float W = visible.width;
    const float H = visible.height;
    FrontScreen::addTiles(this, 310, 150);
    const float s = FrontScreen::uiScale();

    // The action is copied into the click listener, because the listener runs long after init and
    // its locals are gone.
    auto button = [this](const char* name, const char* frame, float scale, auto action) {
        engine::Button* made = engine::Button::create(frame, "", "", engine::Widget::TextureResType::Plist);
        made->setName(name);
        made->setZoomScale(-0.05f);
        made->setScale(scale);
        made->addClickEventListener([action](engine::Ref*) {
            SoundManager::playClickEffect();
            action();
        });
        addChild(made, 0);
        return made;
    };
    // Wraps a scene factory into a click action. The scene is built at the click and not with the
    // hub, so each visit starts with a fresh one.
    auto push = [](engine::Scene* (*screen)()) {
        return [screen] { engine::Director::getInstance()->pushScene(screen()); };
    };
    engine::Button* towers =
        button("towersButton", "encyclopedia_button_towers_0001.png", s, push(&Tower::createScene));
    // Half the scaled width is taken off so that the right edge lands on 0.4 W: with W = 1000, a
    // width of 300 and s = 1 the centre is at 250 and the edge at 400.
    towers->setPosition(Vec2(0.4f * W - towers->getContentSize().width / 2 * s, 0.65f * H));
    engine::Button* enemies =
        button("enemiesButton", "encyclopedia_button_enemies_0001.png", s, push(&Enemy::createScene));
    // Here the offset is 0.8 of the half width: with the same numbers the centre is at 400 + 120 =
    // 520.
    enemies->setPosition(Vec2(0.4f * W + enemies->getContentSize().width / 2 * 0.8f * s, 0.5f * H));
    engine::Button* tips =
        button("tipsButton", "encyclopedia_button_tips_0001.png", 0.8f * s, push(&EncyclopaediaTips::createScene));
    tips->setPosition(Vec2(0.86f * W, 0.22f * H));
    engine::Button* close =
        button("closeButton", "encyclopedia_button_close_0001.png", s, [] { FrontScreen::popScreen(); });
    close->setPosition(Vec2(0.87f * W, 0.83f * H));

    engine::Sprite* guide = engine::Sprite::createWithSpriteFrameName("encyclopedia_button_strategyGuide_0001.png");
    guide->setName("strategyGuide");
    // A fixed scale, unlike the buttons, which shrink on narrow screens.
    guide->setScale(0.9f);
    guide->setPosition(0.22f * W, 0.2f * H);
    addChild(guide, 1);
    return true;
}
