/*
 * Gives a picture a touch listener that tests each release against the picture's own rectangle,
 * after converting the touch to its space. A null picture gets no listener.
 */
#include "towers/PictureTap.h"

#include <utility>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"

namespace picture_tap {

void listen(engine::Sprite* picture, std::function<void(bool inside)> onRelease) {
    if (!picture) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Every touch is accepted, since a listener hears the release only of a touch it took at the
    // start.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [picture, onRelease = std::move(onRelease)](engine::Touch* touch, engine::Event*) {
        const engine::Vec2 p = picture->convertTouchToNodeSpace(touch);
        const engine::Size size = picture->getContentSize();
        onRelease(engine::Rect(0, 0, size.width, size.height).containsPoint(p));
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, picture);
}

} // namespace picture_tap
