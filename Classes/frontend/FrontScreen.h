#pragma once
// Pieces the map menu's screens share: the fixed grid of background tiles, the fading purchase bubble, the
// button scale of narrow screens, a bounding-box hit test and the back key that pops a screen.
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Touch;
} // namespace engine

class FrontScreen {
public:
    // 4 columns by 5 rows of "encyclopedia_bgTile.png", anchor (0, 0), one tile every step.
    static void addTiles(engine::Node* layer, float stepX, float stepY);
    // A picture at (650, 430) on the layer, z 5, that fades out over 3 s and removes itself.
    static engine::Node* showBubble(engine::Node* layer, const std::string& frame);
    // min(1, (W / H) / 1.777) of the visible size.
    static float uiScale();
    // Whether the touch lies in the node's bounding box (in its parent's space).
    static bool inBox(const engine::Node* node, const engine::Touch* touch);
    // The back key, when released, pops the scene the layer is in (unless it is the last one).
    static void popOnBackKey(engine::Node* layer);
    // Pops the running scene unless it is the only one (popping the last would end the game).
    static void popScreen();
};
