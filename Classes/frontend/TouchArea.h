#pragma once
// Touch helpers of the front-end screens: whether a touch lies in a rectangle of a node's own space, and a
// one-by-one listener bound to a node (scene-graph priority) from a began and an ended handler.
#include <functional>

#include "engine/base/Geometry.h"

namespace engine {
class EventListenerTouchOneByOne;
class Node;
class Touch;
} // namespace engine

class TouchArea {
public:
    // `area` is in the node's own coordinates, (0, 0) at its lower-left content corner.
    static bool contains(const engine::Node* node, const engine::Touch* touch, const engine::Rect& area);
    // The node's whole content rectangle.
    static bool inside(const engine::Node* node, const engine::Touch* touch);

    // `cancelled` hears a touch the engine took back (a press that will never end).
    static engine::EventListenerTouchOneByOne* listen(engine::Node* node, std::function<bool(engine::Touch*)> began,
                                                      std::function<void(engine::Touch*)> ended, bool swallow,
                                                      std::function<void(engine::Touch*)> cancelled = nullptr);
};
