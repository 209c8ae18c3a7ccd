#pragma once
// The pictures of the six backpack items and of the symbols that buttons, marks and icons show instead of
// words. Every drawing fits the square of side `size` centred on (cx, cy) (canvas pixels, y down).
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

class ItemArt {
public:
    // The consumables by their shop names ("NUCLEAR BOMB", "ICE ROD", "SPHERE BOMB", "ICE BOMB", "HEART GLASS",
    // "GOLDS"); `greyed` draws the item without colour. False for an unknown name (nothing drawn).
    static bool drawItem(Canvas& c, const std::string& name, float cx, float cy, float size, bool greyed);

    // A symbol in one colour with a dark outline: pause, cross, tick, trash, note, speaker, plus, arrow (right),
    // back (left arrow), heart, sword, shield, clock, target, gem, coin, star, book, bag, helmet, up, lock,
    // meteor, soldiers, backpack, slash, stomp, fire, spear. False for an unknown name.
    static bool drawGlyph(Canvas& c, const std::string& name, float cx, float cy, float size, Rgba colour);

    static bool isItem(const std::string& name);

    // Shared pieces: the points of a star (`points` tips, from the top), a red heart and a gold coin of radius r.
    static std::vector<Vec2> starPoints(float cx, float cy, float outer, float inner, int points, float rotation);
    static void heart(Canvas& c, float x, float y, float r, Rgba colour);
    static void coin(Canvas& c, float x, float y, float r);
};

} // namespace assetgen
