#pragma once
// The board that the options and defeat panels stand on until the framed board of chains, tiles and corners
// is built: the picture "board_background.png" centred on its parent's origin.
#include "engine/scene/Sprite.h"

class BoardBackground {
public:
    static constexpr float kWidth = 740;
    static constexpr float kHeight = 330;

    static engine::Sprite* create();
};
