/*
 * Makes the plain board picture, placed at its future parent's origin.
 */
#include "hud/BoardBackground.h"

engine::Sprite* BoardBackground::create() {
    engine::Sprite* board = engine::Sprite::createWithSpriteFrameName("board_background.png");
    board->setPosition(engine::Vec2(0, 0));
    return board;
}
