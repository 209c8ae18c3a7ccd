/*
 * Creates touches that belong to the autorelease pool; keeping one needs a retain.
 */
#include "engine/events/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    Touch* touch = new Touch(id, location);
    touch->autorelease();
    return touch;
}

} // namespace engine
