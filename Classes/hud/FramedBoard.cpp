/*
 * Assembles a panel frame from 211 child sprites on one empty parent: a backing and two chains,
 * two middle rows of 81 tiles, two border rows of 15 and 16 single pieces. Every child gets the
 * same z-order, so the order of the add calls decides what covers what. Positions are offsets from
 * the board's own origin, so moving the parent moves the whole frame.
 */
#include "hud/FramedBoard.h"

#include <vector>

#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

// With the middle as anchor, a mirrored piece needs only the sign of its coordinate changed and
// the matching flip.
const Vec2 kCentre(0.5f, 0.5f);

// The border pieces placed one by one with their mirrorings: corners, cuts, and the ornaments drawn over the cuts.
// clang-format off
const FramedBoard::Piece kBorderPieces[] = {
    {"options_tileMid_left.png",  {-369, -56}, false, false, kCentre},
    {"options_tileMid_left.png",  {-369, 56},  false, false, kCentre},
    {"options_tileMid_right.png", {369, -56},  false, false, kCentre},
    {"options_tileMid_right.png", {369, 56},   false, false, kCentre},
    {"options_tileTop_left.png",  {-347, 161},  false, false, kCentre},
    {"options_tileTop_left.png",  {-347, -161}, false, true,  kCentre},
    {"options_tileTop_left.png",  {347, -161},  true,  true,  kCentre},
    {"options_tileTop_left.png",  {347, 161},   true,  false, kCentre},
    {"options_tileTop_cut.png",   {-266, 161},  false, false, kCentre},
    {"options_tileTop_cut.png",   {-266, -161}, false, true,  kCentre},
    {"options_tileTop_cut.png",   {266, 161},   true,  false, kCentre},
    {"options_tileTop_cut.png",   {266, -161},  true,  true,  kCentre},
    {"options_tileTop_deco.png",  {220, 161},   false, false, kCentre},
    {"options_tileTop_deco.png",  {220, -161},  false, true,  kCentre},
    {"options_tileTop_deco.png",  {-220, 161},  true,  false, kCentre},
    {"options_tileTop_deco.png",  {-220, -161}, true,  true,  kCentre},
};
// clang-format on

void add(engine::Sprite* board, const FramedBoard::Piece& piece) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(piece.frame);
    sprite->setAnchorPoint(piece.anchor);
    sprite->setPosition(piece.position);
    sprite->setFlippedX(piece.flipX);
    sprite->setFlippedY(piece.flipY);
    board->addChild(sprite, 0);
}

} // namespace

engine::Sprite* FramedBoard::create() {
    engine::Sprite* board = engine::Sprite::create();
    // The plain board fills the frame between the tile rows (our tiles are shorter than the gaps).
    add(board, {"board_background.png", Vec2(0, 0), false, false, kCentre});
    // The chains are anchored at their inner bottom corners, so they start at x -190 and 190 and
    // extend outwards and up from y 200.
    add(board, {"options_chain.png", Vec2(-190, 200), false, false, Vec2(1, 0)});
    add(board, {"options_chain.png", Vec2(190, 200), false, false, Vec2(0, 0)});
    // The middle rows step 8.5 points, computed from the whole index.
    for (float y : {-56.0f, 56.0f})
        for (int i = -40; i <= 40; ++i)
            add(board, {"options_tileMid_center.png", Vec2(static_cast<float>(8.5 * i), y), false, false, kCentre});
    // Fifteen tiles, from 32 * -7 = -224 to 224; the bottom row repeats them flipped vertically.
    for (int k = -7; k <= 7; ++k)
        add(board, {"options_tileTop_center.png", Vec2(32.0f * static_cast<float>(k), 161), false, false, kCentre});
    for (int k = -7; k <= 7; ++k)
        add(board, {"options_tileTop_center.png", Vec2(32.0f * static_cast<float>(k), -161), false, true, kCentre});
    // Added last, so that corners, cuts and ornaments lie over the tile rows.
    for (const FramedBoard::Piece& piece : kBorderPieces)
        add(board, piece);
    return board;
}
