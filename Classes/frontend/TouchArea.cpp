/*
 * Tests touches against areas of a node and wires plain handlers to an engine listener. A touch is
 * converted to the node's own space first, so callers describe areas without regard to where the
 * node stands. A began handler usually returns the result of such a test, which decides whether
 * the listener claims the touch and hears its end.
 */
#include "frontend/TouchArea.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"

bool TouchArea::contains(const engine::Node* node, const engine::Touch* touch, const engine::Rect& area) {
    return area.containsPoint(node->convertTouchToNodeSpace(touch));
}

bool TouchArea::inside(const engine::Node* node, const engine::Touch* touch) {
    return contains(node, touch, engine::Rect(engine::Vec2(), node->getContentSize()));
}

engine::EventListenerTouchOneByOne* TouchArea::listen(engine::Node* node, std::function<bool(engine::Touch*)> began,
                                                      std::function<void(engine::Touch*)> ended, bool swallow,
                                                      std::function<void(engine::Touch*)> cancelled) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [began](engine::Touch* touch, engine::Event*) { return began(touch); };
    // Calling an empty std::function throws, so a handler left out is not wrapped; began isn't
    // tested and must be given.
    if (ended) listener->onTouchEnded = [ended](engine::Touch* touch, engine::Event*) { ended(touch); };
    if (cancelled) listener->onTouchCancelled = [cancelled](engine::Touch* touch, engine::Event*) { cancelled(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}
