#pragma once
// The dim layer laid under the HUD's modal panels: a black veil over the whole window that takes every
// touch, so nothing behind the panel (the HUD's buttons, spots, towers, monsters) hears it.
#include <cstdint>

namespace engine {
class LayerColor;
}

namespace touch_shield {

constexpr std::uint8_t kDimOpacity = 60;

// A window-sized veil of `opacity` that swallows every touch that begins on or above it.
engine::LayerColor* createDimLayer(std::uint8_t opacity = kDimOpacity);

} // namespace touch_shield
