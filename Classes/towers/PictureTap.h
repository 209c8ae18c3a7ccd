#pragma once
// The tap handling shared by build spots and towers: a picture hears every touch, swallowing none, and is
// told at each release whether the touch ended on it. So a release elsewhere can close what it opened.
#include <functional>

namespace engine {
class Sprite;
}

namespace picture_tap {

// From now on `onRelease(inside)` runs when a touch ends, `inside` telling whether it ended on `picture`.
void listen(engine::Sprite* picture, std::function<void(bool inside)> onRelease);

} // namespace picture_tap
