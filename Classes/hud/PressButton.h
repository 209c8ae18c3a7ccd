#pragma once
// The press behaviour of the battle panels' buttons: a touch that begins inside the button's own
// rectangle plays the click sound, shrinks the button to 0.9 and is taken (swallowed); when it ends,
// wherever the finger is lifted, the button grows back and its action runs. A button with an `enabled`
// test takes no touch while the test fails.
#include <functional>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
} // namespace engine

class PressButton {
public:
    static constexpr float kPressedScale = 0.9f;

    static void attach(engine::Node* button, std::function<void(engine::Node*)> onRelease,
                       std::function<bool()> enabled = nullptr);
    // Whether a point in world coordinates lies in the node's own rectangle, (0, 0) to its content size.
    static bool isInside(const engine::Node* node, const engine::Vec2& worldPoint);
};
