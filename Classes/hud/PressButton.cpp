/*
 * Makes a node act as a button through one touch listener: the begin callback decides whether to
 * take the touch, and the end callback restores the scale before the action runs.
 */
#include "hud/PressButton.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "frame/SoundManager.h"

// Working in the node's own space undoes its position and scale, so the plain content size can
// serve as the rectangle.
bool PressButton::isInside(const engine::Node* node, const engine::Vec2& worldPoint) {
    const engine::Vec2 p = node->convertToNodeSpace(worldPoint);
    const engine::Size& size = node->getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(p);
}

void PressButton::attach(engine::Node* button, std::function<void(engine::Node*)> onRelease,
                         std::function<bool()> enabled) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [button, enabled](engine::Touch* touch, engine::Event*) {
        // Asked only when a touch begins: once taken, its release runs the action even if the test
        // has since turned false.
        if (enabled && !enabled()) return false;
        if (!isInside(button, touch->getLocation())) return false;
        SoundManager::playClickEffect();
        button->setScale(kPressedScale);
        return true;
    };
    listener->onTouchEnded = [button, onRelease](engine::Touch*, engine::Event*) {
        button->setScale(1.0f);
        if (onRelease) onRelease(button);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
}
