#pragma once
// The framed board that the options and defeat panels stand on: the plain board, two chains, two rows of
// middle tiles, top and bottom borders with their corners, ornaments and cuts, all on one empty sprite
// centred on its own origin.
#include "engine/base/Geometry.h"

namespace engine {
class Sprite;
}

class FramedBoard {
public:
    // One group of identical pieces of the board.
    struct Piece {
        const char* frame;
        engine::Vec2 position;
        bool flipX;
        bool flipY;
        engine::Vec2 anchor;
    };

    // An empty sprite carrying every piece, in drawing order.
    static engine::Sprite* create();
};
