/*
 * Builds the title screen as a layer and wraps it in a scene. createScene makes the layer first,
 * so a failed init yields null before any scene exists.
 */
#include "frame/WelcomeScene.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/LoadingScene.h"

engine::Scene* WelcomeScene::createScene() {
    WelcomeScene* layer = create();
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

WelcomeScene* WelcomeScene::create() {
    return engine::autoreleased(new (std::nothrow) WelcomeScene(), &WelcomeScene::init);
}

bool WelcomeScene::init() {
    if (!Layer::init()) return false;
    setName("WelcomeScene");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* splash = engine::Sprite::create(LoadingScene::kSplashImage);
    // The picture is turned a quarter, so its width and height trade places on screen; it is still
    // placed by the visible centre.
    splash->setRotation(-90);
    splash->setPosition(visible.width / 2, visible.height / 2);
    addChild(splash);
    engine::Label* title = engine::Label::createWithTTF("Ostrakal", "ObelixPro.ttf", 40);
    title->setName("title");
    // Low on the ground, clear of the splash picture's own lettering.
    title->setPosition(visible.width / 2, visible.height * 0.12f);
    // Depth 1 puts the title above the splash, whatever the order of adding.
    addChild(title, 1);
    return true;
}
