/*
 * Builds a static page of tiles, text and one button, and leaves it for a new title screen when
 * the button is used. init hands all the building to initMap, which loads the sheet first and then
 * places each node by fractions of the visible size.
 */
#include "frontend/Information.h"

#include <new>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Autorelease.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "frontend/WelcomeScene.h"

using engine::Vec2;

engine::Scene* Information::createScene() {
    // A layer that can't be made leaves the scene empty rather than null.
    engine::Scene* scene = engine::Scene::create();
    if (Information* layer = create()) scene->addChild(layer);
    return scene;
}

Information* Information::create() {
    return engine::autoreleased(new (std::nothrow) Information(), &Information::init);
}

bool Information::init() {
    if (!Layer::init()) return false;
    setName("Information");
    initMap();
    return true;
}

void Information::initMap() {
    // Comes first because the sprites below find their pictures by frame name in this cache.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const float W = size.width, H = size.height;
    // Sets the position and adds the node to the layer in one step, for sprites and labels alike.
    auto place = [this](engine::Node* node, Vec2 position, int z) {
        node->setPosition(position);
        addChild(node, z);
    };
    engine::Sprite* top = engine::Sprite::createWithSpriteFrameName("credits_tileTop.png");
    top->setScaleX(0.5f);
    place(top, Vec2(0.5f * W, 0.6f * H), 0);
    engine::Sprite* lower = engine::Sprite::createWithSpriteFrameName("credits_tile.png");
    lower->setScaleX(0.5f);
    place(lower, Vec2(0.5f * W, 0.3f * H), 0);
    engine::Sprite* sword = engine::Sprite::createWithSpriteFrameName("credits_sword.png");
    sword->setScale(0.5f);
    place(sword, Vec2(0.9f * W, 0.8f * H), 1);

    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName("credits_back_0001.png");
    engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName("credits_back_0002.png");
    normal->setScale(0.5f);
    pressed->setScale(0.5f);
    // The two sprites become the item's resting and pressed looks, so both are scaled alike or the
    // button would change size under the finger.
    auto* back = engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref* sender) { callBackMenu(sender); });
    back->setName("backItem");
    back->setPosition(0.2f * W, 0.25f * H);
    engine::Menu* menu = engine::Menu::createWithItems({back});
    // The item's position is relative to the menu; with the menu at the origin, it counts from the
    // layer's corner.
    menu->setPosition(0, 0);
    addChild(menu, 1);

    // Centres a line at a fraction of the height. With H = 600 the title stands at 450 and the
    // dedication at 360, 300 and 240.
    auto text = [&](const char* words, float fontSize, float y) {
        engine::Label* label = engine::Label::createWithTTF(words, kFont, fontSize);
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        label->setColor(engine::Color3B::black());
        place(label, Vec2(0.5f * W, y * H), 1);
    };
    text(kTitle, 36, 0.75f);
    text(kDedication[0], 26, 0.6f);
    text(kDedication[1], 26, 0.5f);
    text(kDedication[2], 26, 0.4f);
}

void Information::callBackMenu(engine::Ref*) {
    // Replaces this page instead of pushing onto it, so the title screen has no credits page
    // underneath to return to.
    engine::Director::getInstance()->replaceScene(WelcomeScene::createScene());
}
