/*
 * Paints items and symbols on a canvas from simple filled shapes, picked by name. drawItem finds a
 * function in a table and gives it a centre, a size and a Palette that can turn its colours grey.
 * drawGlyph puts canvas, centre, size and colours in a Pen, whose helpers take positions in a unit
 * square, and tries the table of plain strokes before the table of functions. Shapes are painted
 * back to front, a larger dark one under a smaller bright one to leave an outline, so the order of
 * calls shapes the picture. An unknown name paints nothing and returns false.
 */
#include "tools/assetgen/ItemArt.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;
const Rgba kInk{40, 28, 20, 255};
const Rgba kWhite{255, 255, 255, 255};

// Colours of one drawing, greyed when the item is not owned.
struct Palette {
    // Item functions pass their base colours through the palette before shading them, so one flag
    // greys the whole drawing.
    bool grey = false;
    Rgba operator()(Rgba c) const {
        if (!grey) return c;
        // Weights red, green and blue 3:6:1, then darkens by a fifth. Gold (236, 184, 48) gives
        // 1860 / 10 = 186, then 148. Alpha is kept, so translucent parts stay translucent.
        const uint8_t g = static_cast<uint8_t>((c.r * 3 + c.g * 6 + c.b) / 10 * 0.8f);
        return Rgba{g, g, g, c.a};
    }
};

std::vector<Vec2> star(float cx, float cy, float outer, float inner, int points, float rotation) {
    return ItemArt::starPoints(cx, cy, outer, inner, points, rotation);
}

void heart(Canvas& c, float x, float y, float r, Rgba colour) {
    ItemArt::heart(c, x, y, r, colour);
}

void sparkle(Canvas& c, float x, float y, float r, Rgba colour) {
    // Four long tips with the inner corners at 0.3 of the radius make a narrow twinkle.
    c.fillPolygon(star(x, y, r, r * 0.3f, 4, 0), colour);
}

void coin(Canvas& c, float x, float y, float r, const Palette& p) {
    const Rgba gold = p(Rgba{236, 184, 48, 255});
    // The dark disc shows as a rim because the gold one over it reaches only 0.84 of the radius.
    // The inner ring is at least one unit wide so that it survives on small coins.
    c.fillCircle(x, y, r, gold.shade(0.55f));
    c.fillCircle(x, y, r * 0.84f, gold);
    c.strokeCircle(x, y, r * 0.58f, std::max(1.0f, r * 0.12f), gold.shade(0.72f));
    c.fillCircle(x - r * 0.3f, y - r * 0.35f, r * 0.16f, p(Rgba{255, 244, 200, 255}));
}

// A round bomb body with its shine.
void ball(Canvas& c, float x, float y, float r, Rgba body) {
    c.fillCircle(x, y, r, body.shade(0.55f));
    c.fillCircle(x, y, r * 0.9f, body);
    // shade(1.6) moves the body colour 60% of the way to white, so the shine keeps the hue of the
    // ball.
    c.fillEllipse(x - r * 0.35f, y - r * 0.4f, r * 0.32f, r * 0.2f, body.shade(1.6f).withAlpha(0.8f));
}

void nuclearBomb(Canvas& c, float cx, float cy, float s, const Palette& p) {
    // An aircraft bomb lying aslant, nose down to the right: finned tail, olive body, a yellow band with the
    // black trefoil of the radiation sign.
    const Transform before = c.transform();
    // Starting from a copy keeps the caller's scale and translation; the pivot and angle are
    // replaced, not added to. The pivot is the item's centre, so the bomb turns in place by about
    // 31 degrees.
    Transform t = before;
    t.cx = cx;
    t.cy = cy;
    t.angle = 0.55f;
    c.setTransform(t);
    const Rgba body = p(Rgba{92, 108, 64, 255});
    const Rgba fin = p(Rgba{70, 82, 48, 255});
    c.fillPolygon({{cx - s * 0.3f, cy}, {cx - s * 0.47f, cy - s * 0.2f}, {cx - s * 0.4f, cy}}, fin);
    c.fillPolygon({{cx - s * 0.3f, cy}, {cx - s * 0.47f, cy + s * 0.2f}, {cx - s * 0.4f, cy}}, fin);
    c.fillRoundRect(cx - s * 0.44f, cy - s * 0.05f, s * 0.16f, s * 0.1f, s * 0.02f, fin.shade(0.8f));
    c.fillEllipse(cx + s * 0.02f, cy, s * 0.37f, s * 0.2f, body.shade(0.6f));
    c.fillEllipse(cx + s * 0.02f, cy, s * 0.345f, s * 0.175f, body);
    c.fillEllipse(cx + s * 0.02f, cy - s * 0.08f, s * 0.25f, s * 0.05f, body.shade(1.35f));
    const Rgba band = p(Rgba{244, 200, 32, 255});
    c.fillRoundRect(cx - s * 0.1f, cy - s * 0.17f, s * 0.2f, s * 0.34f, s * 0.03f, band);
    const Rgba sign = p(kInk);
    for (int k = 0; k < 3; ++k) {
        // The three blades point at -90, 30 and 150 degrees, the first of them up along the bomb's
        // own axes.
        const float a = -kPi / 2 + k * 2 * kPi / 3;
        std::vector<Vec2> wedge = {{cx, cy}};
        for (int i = 0; i <= 6; ++i) {
            // Seven arc points, one sixth of a radian apart, span one radian around the blade's
            // direction; with the centre they form an eight-point fan.
            const float b = a - 0.5f + i * (1.0f / 6);
            wedge.push_back(Vec2{cx + std::cos(b) * s * 0.1f, cy + std::sin(b) * s * 0.1f});
        }
        c.fillPolygon(wedge, sign);
    }
    // A disc in the band's colour cuts the blades away from the centre before the small dot goes
    // on it, so these two must follow the wedges in this order.
    c.fillCircle(cx, cy, s * 0.03f, band);
    c.fillCircle(cx, cy, s * 0.018f, sign);
    // The caller's transform has to come back, or whatever is drawn next on this canvas would be
    // tilted too.
    c.setTransform(before);
}

void iceRod(Canvas& c, float cx, float cy, float s, const Palette& p) {
    // A silver rod held aslant, its head a blue ice crystal that gives off frost.
    const Rgba shaft = p(Rgba{200, 210, 226, 255});
    // The same line twice, dark then bright, leaves an outline of 0.02 of the size on both sides:
    // at s = 100 the half-widths are 5.5 and 3.5.
    c.fillCapsule(cx - s * 0.32f, cy + s * 0.34f, cx + s * 0.1f, cy - s * 0.08f, s * 0.055f, shaft.shade(0.5f));
    c.fillCapsule(cx - s * 0.32f, cy + s * 0.34f, cx + s * 0.1f, cy - s * 0.08f, s * 0.035f, shaft);
    const Rgba grip = p(Rgba{60, 90, 150, 255});
    c.fillCapsule(cx - s * 0.3f, cy + s * 0.32f, cx - s * 0.18f, cy + s * 0.2f, s * 0.05f, grip);
    const Rgba ice = p(Rgba{150, 226, 255, 255});
    // Centre of the crystal, from which its corners and the sparkles are measured. The shaft's end
    // point falls inside the crystal, so painting the crystal later hides the join.
    const float hx = cx + s * 0.18f, hy = cy - s * 0.17f;
    const std::vector<Vec2> crystal = {{hx, hy - s * 0.27f},
                                       {hx + s * 0.14f, hy - s * 0.05f},
                                       {hx + s * 0.08f, hy + s * 0.16f},
                                       {hx - s * 0.08f, hy + s * 0.16f},
                                       {hx - s * 0.14f, hy - s * 0.05f}};
    c.fillPolygon(crystal, ice.shade(0.55f));
    // Shrinking each corner to 82% of its distance from the crystal's centre leaves the darker
    // shape visible as a rim, thicker at the far corners.
    std::vector<Vec2> inner;
    for (const Vec2& v : crystal)
        inner.push_back(Vec2{hx + (v.x - hx) * 0.82f, hy + (v.y - hy) * 0.82f});
    c.fillPolygon(inner, ice);
    c.fillPolygon({{hx, hy - s * 0.22f}, {hx + s * 0.05f, hy - s * 0.02f}, {hx - s * 0.06f, hy + s * 0.1f}},
                  p(Rgba{235, 250, 255, 255}));
    const Rgba frost = p(Rgba{230, 248, 255, 255});
    sparkle(c, hx - s * 0.26f, hy - s * 0.12f, s * 0.07f, frost);
    sparkle(c, hx + s * 0.22f, hy + s * 0.14f, s * 0.06f, frost);
    sparkle(c, hx + s * 0.06f, hy - s * 0.36f, s * 0.05f, frost);
}

void sphereBomb(Canvas& c, float cx, float cy, float s, const Palette& p) {
    // The round black bomb with a lit fuse.
    const float x = cx - s * 0.04f, y = cy + s * 0.08f, r = s * 0.32f;
    ball(c, x, y, r, p(Rgba{52, 52, 70, 255}));
    const Rgba cap = p(Rgba{130, 130, 146, 255});
    c.fillRoundRect(x + r * 0.45f, y - r * 1.05f, r * 0.42f, r * 0.34f, r * 0.06f, cap);
    // The fuse starts inside the cap and ends near the centre of the spark, so neither end shows a
    // gap.
    c.fillCapsule(x + r * 0.66f, y - r * 1.0f, x + r * 0.95f, y - r * 1.38f, s * 0.022f, p(Rgba{150, 110, 60, 255}));
    // Two six-pointed stars share a centre; the smaller, brighter one is turned by a further 0.3
    // radians, so its tips do not line up with those behind it.
    c.fillPolygon(star(x + r * 1.02f, y - r * 1.5f, s * 0.12f, s * 0.05f, 6, 0.2f), p(Rgba{255, 150, 30, 255}));
    c.fillPolygon(star(x + r * 1.02f, y - r * 1.5f, s * 0.07f, s * 0.03f, 6, 0.5f), p(Rgba{255, 236, 120, 255}));
}

void iceBomb(Canvas& c, float cx, float cy, float s, const Palette& p) {
    // A pale blue glass ball full of frost, a snowflake inside, a steel cap on top.
    const float x = cx, y = cy + s * 0.08f, r = s * 0.32f;
    ball(c, x, y, r, p(Rgba{120, 200, 240, 255}));
    const Rgba flake = p(Rgba{240, 252, 255, 255});
    // Three bars through the centre, 60 degrees apart, make the six arms of the flake. Their
    // half-width stays at one unit or more, which matters below a size of about 45.
    for (int k = 0; k < 3; ++k) {
        const float a = k * kPi / 3;
        const float dx = std::cos(a) * r * 0.62f, dy = std::sin(a) * r * 0.62f;
        c.fillCapsule(x - dx, y - dy, x + dx, y + dy, std::max(1.0f, s * 0.022f), flake);
    }
    c.fillCircle(x, y, r * 0.14f, flake);
    const Rgba cap = p(Rgba{170, 180, 196, 255});
    c.fillRoundRect(x - r * 0.3f, y - r * 1.2f, r * 0.6f, r * 0.3f, r * 0.08f, cap.shade(0.7f));
    c.fillRoundRect(x - r * 0.24f, y - r * 1.16f, r * 0.48f, r * 0.18f, r * 0.06f, cap);
    sparkle(c, x + r * 0.95f, y - r * 0.85f, s * 0.06f, flake);
}

void heartGlass(Canvas& c, float cx, float cy, float s, const Palette& p) {
    // A round glass flask stopped with a cork, red hearts inside.
    const float x = cx, y = cy + s * 0.1f, r = s * 0.28f;
    const Rgba glass = p(Rgba{200, 236, 255, 255});
    c.fillRoundRect(x - r * 0.36f, y - r * 1.55f, r * 0.72f, r * 0.7f, r * 0.1f, glass.shade(0.6f));
    c.fillCircle(x, y, r, glass.shade(0.6f));
    // Slightly translucent, so a little of the darker disc beneath tints the glass.
    c.fillCircle(x, y, r * 0.9f, glass.withAlpha(0.9f));
    // The neck's bright fill comes after the bowl because it covers the bowl's rim where the two
    // meet; drawn earlier, a dark line would cross the opening.
    c.fillRoundRect(x - r * 0.28f, y - r * 1.5f, r * 0.56f, r * 0.66f, r * 0.08f, glass);
    c.fillRoundRect(x - r * 0.34f, y - r * 1.82f, r * 0.68f, r * 0.36f, r * 0.08f, p(Rgba{168, 116, 62, 255}));
    const Rgba red = p(Rgba{214, 40, 48, 255});
    // The hearts follow the glass so that they are not veiled by it, and the white shine goes over
    // everything as a reflection on the outside.
    heart(c, x, y + r * 0.05f, r * 0.5f, red);
    heart(c, x - r * 0.52f, y + r * 0.42f, r * 0.22f, red.shade(0.8f));
    heart(c, x + r * 0.5f, y - r * 0.32f, r * 0.2f, red.shade(0.9f));
    c.fillEllipse(x - r * 0.45f, y - r * 0.45f, r * 0.2f, r * 0.12f, p(kWhite).withAlpha(0.85f));
}

void golds(Canvas& c, float cx, float cy, float s, const Palette& p) {
    // A tied sack of gold with coins spilling in front of it.
    const Rgba sack = p(Rgba{168, 118, 62, 255});
    const float x = cx + s * 0.04f, y = cy + s * 0.04f;
    c.fillEllipse(x, y + s * 0.06f, s * 0.3f, s * 0.26f, sack.shade(0.6f));
    c.fillEllipse(x, y + s * 0.06f, s * 0.27f, s * 0.23f, sack);
    // A tapering shape, wide at the top and narrow at the bottom, forms the gathered mouth; the
    // tie painted next covers the place where it meets the sack.
    c.fillPolygon({{x - s * 0.14f, y - s * 0.3f},
                   {x + s * 0.14f, y - s * 0.3f},
                   {x + s * 0.06f, y - s * 0.14f},
                   {x - s * 0.06f, y - s * 0.14f}},
                  sack.shade(0.85f));
    c.fillRoundRect(x - s * 0.09f, y - s * 0.18f, s * 0.18f, s * 0.06f, s * 0.02f, p(Rgba{120, 70, 40, 255}));
    // The coins are wider than the gaps between their centres, so they overlap; the upper one is
    // last and lies on top of the other two.
    coin(c, cx - s * 0.26f, cy + s * 0.3f, s * 0.13f, p);
    coin(c, cx - s * 0.06f, cy + s * 0.33f, s * 0.13f, p);
    coin(c, cx - s * 0.17f, cy + s * 0.17f, s * 0.13f, p);
}

using ItemDraw = void (*)(Canvas&, float, float, float, const Palette&);
// isItem and drawItem both read this table, so one entry here makes an item known to both. Names
// must match exactly, including case.
const std::pair<const char*, ItemDraw> kItems[] = {
    {"NUCLEAR BOMB", nuclearBomb}, {"ICE ROD", iceRod}, {"SPHERE BOMB", sphereBomb},
    {"ICE BOMB", iceBomb},         {"HEART GLASS", heartGlass}, {"GOLDS", golds},
};

// --- symbols ---

struct Pen {
    // A reference, so the canvas must outlive the pen. The pen's methods are const yet still paint
    // on it.
    Canvas& c;
    // Centre and side length of the symbol's square, in the canvas's drawing coordinates.
    float x, y, s;
    Rgba col;
    Rgba ink;
    float w() const { return std::max(1.5f, s * 0.1f); }
    // A thick stroke with an outline, in the square's own units (0..1, y down).
    void line(float x0, float y0, float x1, float y1, float width = 0.1f) const {
        // Half the stroke's width, never under one unit, and the ink reaches at least one unit
        // further. At s = 40 the default width gives half-widths of 2 and 3.2; at s = 20 it gives
        // 1 and 2.
        const float r = std::max(1.0f, s * width / 2);
        c.fillCapsule(px(x0), py(y0), px(x1), py(y1), r + std::max(1.0f, s * 0.03f), ink);
        c.fillCapsule(px(x0), py(y0), px(x1), py(y1), r, col);
    }
    void poly(std::vector<Vec2> points, Rgba fill) const {
        // The points were taken by value, so converting them in place leaves the caller's list in
        // unit coordinates; outlined relies on that when it passes the same shape on.
        for (Vec2& v : points)
            v = Vec2{px(v.x), py(v.y)};
        c.fillPolygon(points, fill);
    }
    void outlined(const std::vector<Vec2>& points) const {
        std::vector<Vec2> grown;
        float mx = 0, my = 0;
        for (const Vec2& v : points) {
            // The mean of the corners is the point about which the ink copy grows.
            mx += v.x / points.size();
            my += v.y / points.size();
        }
        for (const Vec2& v : points)
            grown.push_back(Vec2{mx + (v.x - mx) * 1.12f, my + (v.y - my) * 1.12f});
        poly(grown, ink);
        poly(points, col);
    }
    void disc(float u, float v, float r, Rgba fill) const { c.fillCircle(px(u), py(v), s * r, fill); }
    void ring(float u, float v, float r, float width) const {
        // The extra width is shared by both sides of the ring: at s = 40 a width of 0.08 is 3.2
        // units over 5.2 of ink, one unit showing inside and one outside.
        c.strokeCircle(px(u), py(v), s * r, s * width + std::max(1.0f, s * 0.05f), ink);
        c.strokeCircle(px(u), py(v), s * r, s * width, col);
    }
    // u = 0 is the left edge, 0.5 the centre and 1 the right edge: with x = 50 and s = 40, u =
    // 0.25 gives 40.
    float px(float u) const { return x - s / 2 + u * s; }
    float py(float v) const { return y - s / 2 + v * s; }
};

void trash(const Pen& p) {
    p.outlined({{0.28f, 0.34f}, {0.72f, 0.34f}, {0.66f, 0.82f}, {0.34f, 0.82f}});
    p.line(0.22f, 0.28f, 0.78f, 0.28f, 0.08f);
    p.line(0.42f, 0.2f, 0.58f, 0.2f, 0.08f);
    // Plain ink shapes without an outline read as slots cut into the bin.
    p.poly({{0.41f, 0.42f}, {0.45f, 0.42f}, {0.45f, 0.74f}, {0.41f, 0.74f}}, p.ink);
    p.poly({{0.55f, 0.42f}, {0.59f, 0.42f}, {0.59f, 0.74f}, {0.55f, 0.74f}}, p.ink);
}
void note(const Pen& p) {
    p.disc(0.36f, 0.72f, 0.16f, p.ink);
    p.disc(0.36f, 0.72f, 0.12f, p.col);
    // The stem starts inside the head, so the two join without a gap.
    p.line(0.46f, 0.7f, 0.46f, 0.2f, 0.08f);
    p.line(0.46f, 0.22f, 0.72f, 0.34f, 0.1f);
}
void speaker(const Pen& p) {
    p.outlined({{0.18f, 0.4f}, {0.34f, 0.4f}, {0.54f, 0.22f}, {0.54f, 0.78f}, {0.34f, 0.6f}, {0.18f, 0.6f}});
    // Each sound wave is a pair of strokes meeting at a point, the outer pair taller than the
    // inner.
    p.line(0.66f, 0.38f, 0.72f, 0.5f, 0.07f);
    p.line(0.72f, 0.5f, 0.66f, 0.62f, 0.07f);
    p.line(0.76f, 0.28f, 0.86f, 0.5f, 0.07f);
    p.line(0.86f, 0.5f, 0.76f, 0.72f, 0.07f);
}
void arrow(const Pen& p) {
    // The last corner lies inside the shape and notches the back of the arrowhead.
    p.outlined({{0.3f, 0.2f}, {0.76f, 0.5f}, {0.3f, 0.8f}, {0.4f, 0.5f}});
}
void back(const Pen& p) {
    p.line(0.3f, 0.5f, 0.78f, 0.5f, 0.14f);
    // Painted after the shaft, whose round front end it covers.
    p.outlined({{0.18f, 0.5f}, {0.44f, 0.26f}, {0.44f, 0.74f}});
}
void heartGlyph(const Pen& p) {
    // heart adds a pale shine to the ink copy as well; the coloured heart's left lobe covers that
    // spot, so this order and these two sizes belong together.
    heart(p.c, p.px(0.5f), p.py(0.46f), p.s * 0.36f, p.ink);
    heart(p.c, p.px(0.5f), p.py(0.47f), p.s * 0.3f, p.col);
}
void sword(const Pen& p) {
    p.line(0.28f, 0.72f, 0.76f, 0.22f, 0.1f);
    // The guard crosses the blade nearly at a right angle, and the short stroke after it continues
    // the blade's line as the handle.
    p.line(0.2f, 0.6f, 0.4f, 0.8f, 0.1f);
    p.line(0.22f, 0.78f, 0.14f, 0.86f, 0.08f);
}
void shield(const Pen& p) {
    p.outlined({{0.22f, 0.2f}, {0.78f, 0.2f}, {0.76f, 0.52f}, {0.5f, 0.84f}, {0.24f, 0.52f}});
    p.poly({{0.46f, 0.26f}, {0.54f, 0.26f}, {0.54f, 0.74f}, {0.46f, 0.74f}}, p.col.shade(0.7f));
}
void clock(const Pen& p) {
    p.disc(0.5f, 0.52f, 0.36f, p.ink);
    p.disc(0.5f, 0.52f, 0.3f, p.col);
    // The hands have the same colour as the face; the ink that line() puts around them is what
    // makes them visible.
    p.line(0.5f, 0.52f, 0.5f, 0.3f, 0.07f);
    p.line(0.5f, 0.52f, 0.66f, 0.6f, 0.07f);
    p.line(0.42f, 0.12f, 0.58f, 0.12f, 0.1f);
}
void target(const Pen& p) {
    p.ring(0.5f, 0.5f, 0.34f, 0.08f);
    p.ring(0.5f, 0.5f, 0.18f, 0.08f);
    p.disc(0.5f, 0.5f, 0.06f, p.col);
}
void gem(const Pen& p) {
    p.outlined({{0.3f, 0.24f}, {0.7f, 0.24f}, {0.86f, 0.42f}, {0.5f, 0.84f}, {0.14f, 0.42f}});
    // A lighter facet at the upper left and a darker one at the lower right suggest light falling
    // from the upper left.
    p.poly({{0.3f, 0.26f}, {0.5f, 0.42f}, {0.16f, 0.42f}}, p.col.shade(1.35f));
    p.poly({{0.5f, 0.42f}, {0.84f, 0.42f}, {0.5f, 0.82f}}, p.col.shade(0.75f));
}
void coinGlyph(const Pen& p) {
    // A default palette does not grey, so this symbol is gold whatever colour the pen carries.
    Palette none;
    coin(p.c, p.px(0.5f), p.py(0.5f), p.s * 0.38f, none);
}
void starGlyph(const Pen& p) {
    // Two stars with nearly the same centre serve as ink and fill; the difference in their radii
    // is the outline.
    p.poly(star(0.5f, 0.53f, 0.44f, 0.2f, 5, 0), p.ink);
    p.poly(star(0.5f, 0.52f, 0.37f, 0.16f, 5, 0), p.col);
}
void book(const Pen& p) {
    p.outlined({{0.16f, 0.26f}, {0.5f, 0.32f}, {0.5f, 0.82f}, {0.16f, 0.76f}});
    // The ink of the right page grows about that page's own middle, so it spills a little over the
    // left page and draws the spine. Swapping the pages would move that line to the other side.
    p.outlined({{0.84f, 0.26f}, {0.5f, 0.32f}, {0.5f, 0.82f}, {0.84f, 0.76f}});
    for (int i = 0; i < 3; ++i) {
        // Rows at 0.44, 0.54 and 0.64; the strokes dip towards the spine, as the page edges do.
        const float v = 0.44f + 0.1f * i;
        p.line(0.24f, v - 0.02f, 0.42f, v + 0.01f, 0.03f);
        p.line(0.58f, v + 0.01f, 0.76f, v - 0.02f, 0.03f);
    }
}
void bag(const Pen& p) {
    p.outlined({{0.2f, 0.42f}, {0.8f, 0.42f}, {0.84f, 0.84f}, {0.16f, 0.84f}});
    // Centred on the bag's top edge and drawn after the body, so the lower half of the handle
    // shows in front of it.
    p.ring(0.5f, 0.42f, 0.16f, 0.06f);
    p.line(0.2f, 0.56f, 0.8f, 0.56f, 0.05f);
}
void helmet(const Pen& p) {
    p.outlined({{0.2f, 0.62f}, {0.22f, 0.36f}, {0.36f, 0.2f}, {0.64f, 0.2f}, {0.78f, 0.36f}, {0.8f, 0.62f}});
    p.poly({{0.24f, 0.62f}, {0.76f, 0.62f}, {0.76f, 0.74f}, {0.24f, 0.74f}}, p.ink);
    p.line(0.5f, 0.22f, 0.5f, 0.6f, 0.08f);
}
void up(const Pen& p) {
    p.outlined({{0.5f, 0.16f}, {0.82f, 0.5f}, {0.62f, 0.5f}, {0.62f, 0.84f}, {0.38f, 0.84f}, {0.38f, 0.5f},
                {0.18f, 0.5f}});
}
void lock(const Pen& p) {
    // The shackle is a full ring; the body painted next hides its lower part.
    p.ring(0.5f, 0.4f, 0.16f, 0.07f);
    p.outlined({{0.26f, 0.44f}, {0.74f, 0.44f}, {0.74f, 0.82f}, {0.26f, 0.82f}});
    p.disc(0.5f, 0.6f, 0.06f, p.ink);
}
void meteor(const Pen& p) {
    // A burning rock falling from the upper right, its tail behind it.
    const Rgba flame{255, 150, 40, 255};
    p.poly({{0.86f, 0.1f}, {0.62f, 0.34f}, {0.5f, 0.66f}, {0.34f, 0.52f}}, flame.withAlpha(0.8f));
    p.poly({{0.78f, 0.14f}, {0.56f, 0.38f}, {0.46f, 0.58f}, {0.38f, 0.5f}}, Rgba{255, 230, 110, 220});
    p.disc(0.38f, 0.62f, 0.22f, p.ink);
    p.disc(0.38f, 0.62f, 0.18f, Rgba{120, 70, 50, 255});
    p.disc(0.33f, 0.57f, 0.06f, Rgba{255, 200, 90, 255});
    p.disc(0.45f, 0.68f, 0.04f, Rgba{70, 40, 30, 255});
}
void soldiers(const Pen& p) {
    // Two helmeted heads with their shields: the reinforcements.
    for (int k = 0; k < 2; ++k) {
        // The second figure stands higher and to the right. The shields overlap by 0.04 of the
        // side, and the right one, drawn later, is in front. The shields alone take the pen's
        // colour.
        const float u = k ? 0.64f : 0.36f, v = k ? 0.46f : 0.52f;
        p.disc(u, v, 0.15f, p.ink);
        p.disc(u, v, 0.12f, Rgba{232, 196, 156, 255});
        p.poly({{u - 0.14f, v - 0.02f}, {u - 0.12f, v - 0.15f}, {u, v - 0.2f}, {u + 0.12f, v - 0.15f},
                {u + 0.14f, v - 0.02f}},
               Rgba{190, 196, 210, 255});
        p.poly({{u - 0.16f, v + 0.14f}, {u + 0.16f, v + 0.14f}, {u + 0.13f, v + 0.34f}, {u, v + 0.42f},
                {u - 0.13f, v + 0.34f}},
               p.col);
    }
}
void backpack(const Pen& p) {
    const Rgba leather{150, 100, 56, 255};
    p.poly({{0.2f, 0.3f}, {0.8f, 0.3f}, {0.84f, 0.86f}, {0.16f, 0.86f}}, p.ink);
    p.poly({{0.24f, 0.33f}, {0.76f, 0.33f}, {0.8f, 0.82f}, {0.2f, 0.82f}}, leather);
    p.poly({{0.22f, 0.3f}, {0.78f, 0.3f}, {0.72f, 0.52f}, {0.28f, 0.52f}}, leather.shade(0.8f));
    // The handle ring is the part that follows the pen's colour; the leather and the buckle are
    // fixed.
    p.ring(0.5f, 0.26f, 0.12f, 0.05f);
    p.disc(0.5f, 0.5f, 0.05f, Rgba{230, 190, 60, 255});
    p.poly({{0.3f, 0.62f}, {0.7f, 0.62f}, {0.7f, 0.76f}, {0.3f, 0.76f}}, leather.shade(1.2f));
}
void slash(const Pen& p) {
    // A sweeping crescent cut and the blade that made it: the saber strike.
    for (int i = 0; i < 10; ++i) {
        // Ten short strokes follow an arc from 3.6 to 5.2 radians; with y pointing down, that
        // sweeps from the left over the top.
        const float a0 = 3.6f + i * 0.16f, a1 = a0 + 0.16f;
        // A half sine over the arc makes the crescent: the width is about 0.058 at both ends and
        // 0.099 in the middle.
        const float w = 0.05f + 0.05f * std::sin(kPi * (i + 0.5f) / 10);
        p.line(0.52f + 0.38f * std::cos(a0), 0.64f + 0.38f * std::sin(a0), 0.52f + 0.38f * std::cos(a1),
               0.64f + 0.38f * std::sin(a1), w);
    }
    p.line(0.6f, 0.2f, 0.88f, 0.44f, 0.07f);
    p.line(0.54f, 0.3f, 0.66f, 0.18f, 0.06f);
}
void stomp(const Pen& p) {
    // A heavy boot coming down on cracked ground.
    p.poly({{0.1f, 0.8f}, {0.9f, 0.8f}, {0.9f, 0.9f}, {0.1f, 0.9f}}, Rgba{120, 90, 60, 255});
    // The cracks go over the ground, and the boot is painted afterwards so that it stands in front
    // of both.
    p.line(0.3f, 0.8f, 0.22f, 0.92f, 0.04f);
    p.line(0.7f, 0.8f, 0.8f, 0.92f, 0.04f);
    p.outlined({{0.34f, 0.16f}, {0.58f, 0.16f}, {0.58f, 0.5f}, {0.8f, 0.56f}, {0.8f, 0.72f}, {0.34f, 0.72f}});
    p.line(0.14f, 0.64f, 0.24f, 0.56f, 0.05f);
    p.line(0.86f, 0.42f, 0.94f, 0.34f, 0.05f);
}
void fire(const Pen& p) {
    // Ink, flame and core are separate shapes, each inside the one before. Listing the flame's
    // points by hand keeps its notch at the upper left, and its colours do not follow the pen.
    p.poly({{0.5f, 0.1f}, {0.74f, 0.44f}, {0.76f, 0.7f}, {0.5f, 0.88f}, {0.24f, 0.7f}, {0.28f, 0.42f},
            {0.38f, 0.5f}},
           p.ink);
    p.poly({{0.5f, 0.16f}, {0.7f, 0.46f}, {0.7f, 0.68f}, {0.5f, 0.83f}, {0.3f, 0.68f}, {0.32f, 0.48f},
            {0.4f, 0.54f}},
           Rgba{240, 90, 30, 255});
    p.poly({{0.5f, 0.42f}, {0.62f, 0.62f}, {0.5f, 0.78f}, {0.38f, 0.62f}}, Rgba{255, 220, 90, 255});
}
void spear(const Pen& p) {
    p.line(0.18f, 0.82f, 0.7f, 0.3f, 0.07f);
    // The head covers the end of the shaft, which stops just inside it; the two thin strokes that
    // follow suggest speed.
    p.outlined({{0.86f, 0.14f}, {0.74f, 0.38f}, {0.62f, 0.26f}});
    p.line(0.74f, 0.5f, 0.92f, 0.5f, 0.04f);
    p.line(0.8f, 0.62f, 0.94f, 0.66f, 0.04f);
}

void orb(const Pen& p) {
    // A magic orb on a short staff, a sparkle in it.
    p.line(0.5f, 0.56f, 0.5f, 0.9f, 0.1f);
    // The orb hides the top of the staff, which is why the staff is drawn first.
    p.disc(0.5f, 0.38f, 0.27f, p.ink);
    p.disc(0.5f, 0.38f, 0.22f, p.col);
    p.disc(0.42f, 0.3f, 0.07f, p.col.shade(1.6f));
    sparkle(p.c, p.px(0.58f), p.py(0.42f), p.s * 0.1f, Rgba{255, 255, 255, 230});
}
void cannonball(const Pen& p) {
    // A cannon ball with its lit fuse.
    p.disc(0.46f, 0.58f, 0.3f, p.ink);
    p.disc(0.46f, 0.58f, 0.25f, Rgba{60, 60, 70, 255});
    p.disc(0.38f, 0.5f, 0.06f, Rgba{150, 150, 160, 255});
    // The fuse takes the pen's colour, while ball and spark keep their own.
    p.line(0.64f, 0.36f, 0.76f, 0.2f, 0.05f);
    p.poly(star(0.8f, 0.16f, 0.13f, 0.05f, 6, 0.2f), Rgba{255, 170, 40, 255});
}
void vibrate(const Pen& p) {
    // A hand-held set between the lines of its shaking.
    p.outlined({{0.36f, 0.18f}, {0.64f, 0.18f}, {0.64f, 0.82f}, {0.36f, 0.82f}});
    p.poly({{0.4f, 0.26f}, {0.6f, 0.26f}, {0.6f, 0.66f}, {0.4f, 0.66f}}, p.col.shade(0.6f));
    // Runs for -1 and 1 alone, mirroring one zigzag to the left and right of the set; multiplying
    // by side turns its outward points away from the middle.
    for (int side = -1; side <= 1; side += 2) {
        const float u = 0.5f + side * 0.24f, v = 0.5f + side * 0.0f;
        p.line(u, v - 0.18f, u + side * 0.06f, v - 0.06f, 0.05f);
        p.line(u + side * 0.06f, v - 0.06f, u, v + 0.06f, 0.05f);
        p.line(u, v + 0.06f, u + side * 0.06f, v + 0.18f, 0.05f);
    }
}
// The symbols made of strokes alone: (x0, y0, x1, y1, width) in the square's units, up to two strokes.
struct Stroke {
    float x0, y0, x1, y1, width;
};
struct StrokeGlyph {
    const char* name;
    Stroke strokes[2];
    // How many entries of `strokes` to draw. An unused entry is all zeros, and line() would still
    // paint it as a small dot in the square's corner because of its minimum width.
    int count;
};
// drawGlyph searches this table first, so a name that stood in both tables would be drawn from
// here.
constexpr StrokeGlyph kStrokeGlyphs[] = {
    {"pause", {{0.36f, 0.25f, 0.36f, 0.75f, 0.16f}, {0.64f, 0.25f, 0.64f, 0.75f, 0.16f}}, 2},
    {"cross", {{0.28f, 0.28f, 0.72f, 0.72f, 0.16f}, {0.72f, 0.28f, 0.28f, 0.72f, 0.16f}}, 2},
    {"tick", {{0.22f, 0.52f, 0.42f, 0.72f, 0.16f}, {0.42f, 0.72f, 0.8f, 0.28f, 0.16f}}, 2},
    {"plus", {{0.5f, 0.22f, 0.5f, 0.78f, 0.18f}, {0.22f, 0.5f, 0.78f, 0.5f, 0.18f}}, 2},
    // The "off" mark: a bold slash across the whole square.
    {"strike", {{0.14f, 0.86f, 0.86f, 0.14f, 0.16f}, {}}, 1},
};

using GlyphDraw = void (*)(const Pen&);
// Symbols that need more than strokes; a new one needs its function above and an entry here under
// the name callers ask for.
const std::pair<const char*, GlyphDraw> kGlyphs[] = {
    {"trash", trash},
    {"note", note},     {"speaker", speaker}, {"arrow", arrow},     {"back", back},     {"heart", heartGlyph},
    {"sword", sword},   {"shield", shield}, {"clock", clock},       {"target", target}, {"gem", gem},
    {"coin", coinGlyph}, {"star", starGlyph}, {"book", book},       {"bag", bag},       {"helmet", helmet},
    {"up", up},         {"lock", lock},     {"meteor", meteor},     {"soldiers", soldiers},
    {"backpack", backpack}, {"slash", slash}, {"stomp", stomp},     {"fire", fire},     {"spear", spear},
    {"vibrate", vibrate}, {"orb", orb}, {"cannonball", cannonball},
};

} // namespace

std::vector<Vec2> ItemArt::starPoints(float cx, float cy, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        // Corners alternate between the two radii at even angles, starting straight up when
        // rotation is 0, since y points down. Five points give ten corners 36 degrees apart. Zero
        // points skip the loop, so the division is not reached and the list stays empty.
        const float a = rotation - kPi / 2 + i * kPi / points;
        out.push_back(Vec2{cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

void ItemArt::heart(Canvas& c, float x, float y, float r, Rgba colour) {
    // Two discs and a triangle overlap to form one outline. Each is blended separately, so a
    // translucent colour would show the overlaps as denser patches.
    c.fillCircle(x - r * 0.48f, y - r * 0.25f, r * 0.55f, colour);
    c.fillCircle(x + r * 0.48f, y - r * 0.25f, r * 0.55f, colour);
    c.fillPolygon({{x - r * 1.0f, y - r * 0.05f}, {x + r * 1.0f, y - r * 0.05f}, {x, y + r * 0.95f}}, colour);
    // The shine is the heart's own colour moved 70% of the way to white, so it suits dark and
    // greyed hearts as well.
    c.fillCircle(x - r * 0.5f, y - r * 0.4f, r * 0.18f, colour.mix(kWhite, 0.7f));
}

void ItemArt::coin(Canvas& c, float x, float y, float r) {
    // The qualifier is needed: a plain `coin` here would find this member, not the free function
    // that takes a palette.
    assetgen::coin(c, x, y, r, Palette{});
}

bool ItemArt::isItem(const std::string& name) {
    // Comparing a std::string with the table's literal compares text, not pointers.
    for (const auto& entry : kItems)
        if (name == entry.first) return true;
    return false;
}

bool ItemArt::drawItem(Canvas& c, const std::string& name, float cx, float cy, float size, bool greyed) {
    Palette palette;
    palette.grey = greyed;
    for (const auto& [item, draw] : kItems) {
        if (name != item) continue;
        draw(c, cx, cy, size, palette);
        return true;
    }
    return false;
}

bool ItemArt::drawGlyph(Canvas& c, const std::string& name, float cx, float cy, float size, Rgba colour) {
    // Initialised in field order: canvas, centre, side, fill colour, then the dark ink that stays
    // the same for each symbol.
    const Pen pen{c, cx, cy, size, colour, Rgba{40, 28, 20, 255}};
    for (const StrokeGlyph& glyph : kStrokeGlyphs) {
        if (name != glyph.name) continue;
        for (int i = 0; i < glyph.count; ++i) {
            const Stroke& k = glyph.strokes[i];
            // Two strokes are painted in turn, so where they cross, as in "plus", the second one's
            // ink outline cuts across the first.
            pen.line(k.x0, k.y0, k.x1, k.y1, k.width);
        }
        return true;
    }
    for (const auto& [glyph, draw] : kGlyphs) {
        if (name != glyph) continue;
        draw(pen);
        return true;
    }
    return false;
}

} // namespace assetgen
