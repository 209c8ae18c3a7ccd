/*
 * Static helpers that keep no state: each works on the node it is given or on the director's
 * current scene stack and visible size.
 */
#include "frontend/FrontScreen.h"

#include <algorithm>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

// Steps of 310 and 150 put the last tile at (930, 600). The tiles share z 0 with later children,
// so call this first to keep them behind.
void FrontScreen::addTiles(engine::Node* layer, float stepX, float stepY) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 5; ++row) {
            engine::Sprite* tile = engine::Sprite::createWithSpriteFrameName("encyclopedia_bgTile.png");
            tile->setAnchorPoint(engine::Vec2(0, 0));
            tile->setPosition(stepX * static_cast<float>(column), stepY * static_cast<float>(row));
            layer->addChild(tile, 0);
        }
    }
}

engine::Node* FrontScreen::showBubble(engine::Node* layer, const std::string& frame) {
    engine::Sprite* bubble = engine::Sprite::createWithSpriteFrameName(frame);
    bubble->setName("bubble");
    bubble->setPosition(650, 430);
    layer->addChild(bubble, 5);
    // The removal has to come last in the sequence. After it the returned pointer is valid only if
    // the caller has retained the node.
    bubble->runAction(engine::Sequence::create(engine::FadeOut::create(3.0f), engine::RemoveSelf::create()));
    return bubble;
}

float FrontScreen::uiScale() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Guards the division below. A 1024 x 768 view gives 1.333 / 1.777, about 0.75; ratios of
    // 1.777 and wider give 1.
    if (visible.height <= 0) return 1.0f;
    return std::min(1.0f, (visible.width / visible.height) / 1.777f);
}

bool FrontScreen::inBox(const engine::Node* node, const engine::Touch* touch) {
    const engine::Node* parent = node->getParent();
    if (!parent) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted there too; a node
    // without a parent is never hit.
    return node->getBoundingBox().containsPoint(parent->convertTouchToNodeSpace(touch));
}

void FrontScreen::popOnBackKey(engine::Node* layer) {
    auto* keys = engine::EventListenerKeyboard::create();
    // Captures nothing, so the handler does not depend on the layer's data.
    keys->onKeyReleased = [](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::Back) popScreen();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, layer);
}

void FrontScreen::popScreen() {
    auto* director = engine::Director::getInstance();
    if (director->getSceneStackDepth() > 1) director->popScene();
}
