/*
 * Builds a black layer of the visible size and ties a listener to it that claims each touch,
 * wherever it begins.
 */
#include "hud/TouchShield.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/LayerColor.h"

namespace touch_shield {

engine::LayerColor* createDimLayer(std::uint8_t opacity) {
    auto* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    auto* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, opacity), visible.width, visible.height);
    auto* shield = engine::EventListenerTouchOneByOne::create();
    shield->setSwallowTouches(true);
    shield->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // Tied to the layer, the listener takes its turn by draw order, so a panel drawn above the
    // veil still gets its touches first.
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(shield, dim);
    return dim;
}

} // namespace touch_shield
