#pragma once
// The plain board that the options and defeat panels stand on until the framed board of chains, tiles and
// corners is built: a dark rectangle centred on its parent's origin.
#include "engine/scene/LayerColor.h"

class BoardBackground {
public:
    static constexpr float kWidth = 740;
    static constexpr float kHeight = 330;

    static engine::LayerColor* create();
};
