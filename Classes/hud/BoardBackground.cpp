#include "hud/BoardBackground.h"

engine::LayerColor* BoardBackground::create() {
    auto* board = engine::LayerColor::create(engine::Color4B(70, 45, 25, 235), kWidth, kHeight);
    board->setPosition(engine::Vec2(-kWidth / 2, -kHeight / 2));
    return board;
}
