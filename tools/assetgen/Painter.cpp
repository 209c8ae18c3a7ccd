/*
 * Paints one picture, described by the text attributes of a Look, onto a Canvas, sizing nearly
 * everything as a share of the canvas. Control enters at paint, which first settles an `art`
 * margin, then sends map shapes to a callback and the rest through animation, a lookup by shape
 * name, overlays, text and a circle mask, in that order. Animation reaches a shape in two ways: as
 * a transform, opacity and brightness held by the canvas, and as a number called limb that some
 * shapes turn into moving legs, arms or claws. Margins and pictures drawn over pictures call paint
 * again on a smaller canvas. The shape functions layer back to front, so the order of their calls
 * decides what hides what.
 */
#include "tools/assetgen/Painter.h"

#include "tools/assetgen/ItemArt.h"
#include "tools/assetgen/WorldArt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;

// A dark brown shared by eyes, rims and the default outline of text, so that unrelated shapes look
// like one set.
const Rgba kInk{40, 28, 20, 255};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kSteel{190, 196, 204, 255};
const Rgba kWood{128, 84, 44, 255};

// The caller's default travels with the attribute text into the parser, so each shape states its
// own palette at the point of use. A default may itself come from another attribute, as in ship,
// where the trim falls back to a darker hull.
Rgba colourOf(const Look& look, const char* key, Rgba fallback) {
    return Rgba::parse(look.get(key), fallback);
}

// The weights 3, 6 and 1 add up to 10, so white stays 255 and the result fits a byte. For example
// (200, 100, 50) gives (600 + 600 + 50) / 10 = 125 in all three channels. Alpha is kept, so
// translucent colours stay translucent.
Rgba greyed(Rgba c) {
    const uint8_t g = static_cast<uint8_t>((c.r * 3 + c.g * 6 + c.b) / 10);
    return Rgba{g, g, g, c.a};
}

// A deterministic pseudo-random value in [0, 1) for decoration placement.
float hash01(int a, int b) {
    // The casts to unsigned make negative arguments and overflow wrap in a defined way, so the
    // same pair gives the same value on each run. The order of the arguments matters: lava swaps
    // them to draw a second value from the same index and seed.
    uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float(h ^ (h >> 16)) / 4294967296.0f;
}

} // namespace

// Returns false when the shape name is unknown, or when a map shape has no callback or its
// callback fails. paintInMargin and overPicture call back into this method with a reduced look, so
// a change here also affects pictures nested inside others.
bool Painter::paint(Canvas& canvas, const Look& look, FramePhase phase) {
    int artWidth = 0, artHeight = 0;
    // The margin case has to come first because it repaints the whole look on a smaller canvas.
    // One side smaller than the canvas is enough: art=64x64 on a 96x64 canvas takes this path,
    // while on a 64x64 canvas it is painted directly.
    if (artSize(look, artWidth, artHeight) && (artWidth < canvas.width() || artHeight < canvas.height()))
        return paintInMargin(canvas, look, phase, artWidth, artHeight);
    const std::string shape = look.get("shape", "box");
    // Map shapes leave here, so `anim`, the overlays and the text attributes have no effect on
    // them; the circle mask is the one extra they get.
    if (shape == "map" || shape == "roadmask" || shape == "cave") {
        // The callback is tested before it is called, so a painter without one reports failure for
        // these shapes.
        const bool ok = mapDrawer_ && mapDrawer_(canvas, look);
        if (ok && look.get("mask") == "circle") circleMask(canvas);
        return ok;
    }
    // Stays 0, the rest pose, unless the chosen animation writes to it.
    float limb = 0.0f;
    applyAnimation(canvas, look, phase, limb);
    const bool ok = paintShape(canvas, shape, look, phase, limb);
    // The canvas state set by applyAnimation is cleared even if the shape was unknown. Without
    // this, the overlays and text below would turn, shrink and fade with the shape, and the caller
    // would get back a canvas that still distorts later drawing.
    canvas.setTransform(Transform{});
    canvas.setOpacity(1.0f);
    canvas.setBrightness(1.0f);
    if (ok) overlays(canvas, look);
    // Shapes that place their own words; every other shape gets its text centred on top.
    static const char* const kLabelled[] = {"button", "panel", "tile", "icon", "label", "splash"};
    // A shape on this list that went through the generic text step as well would have its words
    // drawn twice, at two different places or sizes. A new shape that calls label itself must be
    // added to the list.
    bool labelled = false;
    for (const char* s : kLabelled)
        labelled = labelled || shape == s;
    // `texty` is a share of the height, so the default 0.5 is the middle. A `textsize` of 0 tells
    // label to work out a size from the height of the canvas.
    if (ok && !labelled && (look.has("text") || look.has("glyph")))
        label(canvas, look, canvas.height() * look.getFloat("texty", 0.5f), look.getInt("textsize", 0));
    // Comes last so that overlays and text are cut to the circle too.
    if (ok && look.get("mask") == "circle") circleMask(canvas);
    return ok;
}

// What any picture may carry on top of its shape: a backpack item (`item`, at `itemat=U,V` of the picture, of
// `itemsize` of its smaller side), the dark badge a count stands on (`badge=U,V`), faded items laid out as on a
// shelf (`items="NAME@X,Y;..."`, pixels from the top left) and words at places of their own (`words=
// "TEXT@X,Y;..."`, of `wordsize`).
void Painter::overlays(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    const bool greyed = look.get("state") == "disabled";
    // The second picture goes down first, so items, pips, the badge and words lie on top of it.
    overPicture(c, look, greyed);
    if (look.has("item")) {
        // pointOf leaves these untouched when `itemat` is missing or has no comma, so the item
        // then sits in the middle.
        float u = 0.5f, v = 0.5f;
        pointOf(look, "itemat", u, v);
        ItemArt::drawItem(c, look.get("item"), w * u, h * v, std::min(w, h) * look.getFloat("itemsize", 0.82f), greyed);
    }
    // Small pips along the foot: a row number (`pips=N`).
    const int pips = look.getInt("pips", 0);
    // The row is centred by counting from its middle: three pips stand at -1, 0 and 1 steps, four
    // at -1.5, -0.5, 0.5 and 1.5. On a 100x100 picture the radius is 4.5 and the step 12.6 pixels.
    // Zero or a negative count draws nothing.
    for (int i = 0; i < pips; ++i) {
        const float r = std::max(1.5f, std::min(w, h) * 0.045f);
        const float x = w / 2 + (i - (pips - 1) / 2.0f) * r * 2.8f, y = h * 0.84f;
        // A disc one pixel larger goes underneath and shows as a dark rim.
        c.fillCircle(x, y, r + 1, kInk);
        c.fillCircle(x, y, r, greyed ? Rgba{170, 170, 170, 255} : Rgba{255, 214, 80, 255});
    }
    float u = 0, v = 0;
    // The badge has no default place: without a "U,V" pair it isn't drawn. The point is a share of
    // the picture, unlike the pixel positions used by the lists below.
    if (pointOf(look, "badge", u, v)) {
        const float r = std::min(w, h) * 0.2f;
        c.fillCircle(w * u, h * v, r, Rgba{30, 22, 16, 235});
        c.strokeCircle(w * u, h * v, r, std::max(1.5f, r * 0.15f), Rgba{214, 180, 96, 255});
    }
    for (const auto& [name, x, y] : placed(look.get("items"))) {
        // The height counts four times so that a long, low shelf still gets items of a useful
        // size. A 400x50 strip gives min(400, 200) * 0.4 = 80 pixels. The same `itemsize`
        // attribute also sizes the single `item`, where its default is 0.82 instead.
        const float size = look.getFloat("itemsize", 0.4f) * std::min(w, h * 4);
        ItemArt::drawItem(c, name, x, y, size, greyed || look.get("itemsgrey") == "1");
    }
    // Symbols at places of their own (`glyphs="NAME@X,Y;..."`, `glyphpx` pixels tall).
    for (const auto& [name, x, y] : placed(look.get("glyphs")))
        ItemArt::drawGlyph(c, name, x, y, look.getFloat("glyphpx", 24), colourOf(look, "glyphcolor", kWhite));
    // One size and one colour serve the whole `words` list; entries can't set their own.
    const int wordSize = look.getInt("wordsize", 14);
    for (const auto& [text, x, y] : placed(look.get("words")))
        text_.drawCentred(c, text, x, y, wordSize, w, colourOf(look, "wordcolor", kWhite), kInk);
}

// A second picture drawn over the first: the attributes prefixed "over." are its look (`over.shape=tower`
// ...), `over.size` its share of the picture (0.8) and `over.at=U,V` its centre (the middle). Greyed with
// the picture.
void Painter::overPicture(Canvas& c, const Look& look, bool greyed) {
    Look sub;
    const std::string prefix = "over.";
    // One prefix is stripped per level, so `over.over.shape` becomes `over.shape` in the inner
    // look and a third picture can sit on the second. The recursion through paint ends because
    // each level has fewer prefixes left.
    for (const auto& [key, value] : look.attrs)
        if (key.compare(0, prefix.size(), prefix) == 0) sub.attrs[key.substr(prefix.size())] = value;
    // The usual case, a picture with nothing over it, stops here, as does the innermost level of
    // the nesting.
    if (!sub.has("shape")) return;
    // `over.size` is one share of both sides, or "WxH" shares of each.
    float shareW = sub.getFloat("size", 0.8f), shareH = shareW;
    const std::string size = sub.get("size");
    // An "x" in the text replaces both shares read above. With "0.5x0.8" the picture covers half
    // the width and four fifths of the height; with plain "0.8" there is no "x" and both sides use
    // 0.8.
    const size_t x = size.find('x');
    if (x != std::string::npos) {
        shareW = float(std::atof(size.substr(0, x).c_str()));
        shareH = float(std::atof(size.substr(x + 1).c_str()));
    }
    float u = 0.5f, v = 0.5f;
    pointOf(sub, "at", u, v);
    // These two describe where the second picture goes and have been used up, so they aren't
    // handed on to its own painting. The erase works on the local look; the caller's stays whole.
    sub.attrs.erase("size");
    sub.attrs.erase("at");
    // Each side is kept to at least one pixel, so a zero or tiny share still makes a canvas that
    // can be painted.
    Canvas picture(std::max(1, int(c.width() * shareW)), std::max(1, int(c.height() * shareH)));
    // The second picture gets a default phase, not that of the outer frame, so it looks the same
    // in each frame of an animation. An unknown `over.shape` leaves the base picture as it was,
    // and the outer paint still reports success.
    if (!paint(picture, sub, FramePhase{})) return;
    // The greying works on finished pixels, so it covers whatever the second picture is made of,
    // including its own overlays and text.
    if (greyed)
        for (uint32_t& px : picture.pixels()) {
            // Red sits in the lowest byte, then green and blue, with alpha in the top byte.
            const uint32_t r = px & 0xff, g = (px >> 8) & 0xff, b = (px >> 16) & 0xff;
            // The same weights as greyed, then darkened to four fifths. Evaluation runs left to
            // right in integers, so white goes 2550 / 10 = 255, then 255 * 8 / 10 = 204.
            const uint32_t grey = (r * 3 + g * 6 + b) / 10 * 8 / 10;
            px = (px & 0xff000000u) | grey | (grey << 8) | (grey << 16);
        }
    // The point names the centre, so half of the small picture's size is taken off to get its top
    // left corner.
    c.draw(picture, int(c.width() * u - picture.width() / 2.0f), int(c.height() * v - picture.height() / 2.0f));
}

// "A@x,y;B@x,y" into names and points.
std::vector<std::tuple<std::string, float, float>> Painter::placed(const std::string& list) {
    // Entries that don't fit the pattern are dropped without a message, and the rest of the list
    // is still read. An empty list gives an empty result, so callers can loop over it without a
    // check.
    std::vector<std::tuple<std::string, float, float>> out;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find(';', start);
        // The last entry needs no closing semicolon; the end of the text serves instead.
        if (end == std::string::npos) end = list.size();
        const std::string entry = list.substr(start, end - start);
        // Searching from the right lets the text itself contain "@" and commas: "Hi, you@10,20"
        // splits into "Hi, you", 10 and 20. A semicolon can't be part of the text, because it has
        // already ended the entry.
        const size_t at = entry.rfind('@'), comma = entry.rfind(',');
        // The comma must follow the "@", which rejects an entry such as "a,b@5". Empty entries
        // from a doubled or trailing semicolon fail here too. Coordinates that aren't numbers read
        // as 0.
        if (at != std::string::npos && comma != std::string::npos && comma > at)
            out.emplace_back(entry.substr(0, at), float(std::atof(entry.substr(at + 1, comma - at - 1).c_str())),
                             float(std::atof(entry.substr(comma + 1).c_str())));
        start = end + 1;
    }
    return out;
}

// Clears what lies outside the picture's inscribed circle (a one-pixel soft edge): a round view of a square one.
void Painter::circleMask(Canvas& c) {
    // The shorter side sets the radius, so on an oblong picture the circle is centred and the long
    // ends are cleared. One pixel is held back to leave room for the soft edge. A 64x64 picture
    // has its centre at 32 and a radius of 31.
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f, r = std::min(cx, cy) - 1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Half a pixel is added to measure from the middle of the pixel; otherwise the circle
            // would sit slightly off centre.
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Pixels well inside are skipped unchanged, which saves the rewrite for most of a
            // square picture.
            if (d < r - 0.5f) continue;
            uint32_t& px = c.pixels()[static_cast<size_t>(y) * c.width() + x];
            // The share falls from 1 to 0 across one pixel around the radius. With r = 31, a pixel
            // at distance 31 keeps 0.5, turning alpha 255 into 127, and one at 31.5 or beyond
            // becomes clear.
            const float keep = std::clamp(r + 0.5f - d, 0.0f, 1.0f);
            // The present alpha is scaled, not replaced, so pixels that were already translucent
            // or clear don't become more solid.
            const uint32_t alpha = static_cast<uint32_t>(float(px >> 24) * keep);
            px = (px & 0x00ffffffu) | (alpha << 24);
        }
}

// Reads `art` as "WxH" in pixels. The result is false for missing text, a missing "x" or a side
// that isn't positive; "64x" fails because the empty height reads as 0. The two outputs may have
// been written even then, so use them only after a true result.
bool Painter::artSize(const Look& look, int& width, int& height) {
    const std::string text = look.get("art");
    if (text.empty()) return false;
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    width = std::atoi(text.substr(0, x).c_str());
    height = std::atoi(text.substr(x + 1).c_str());
    return width > 0 && height > 0;
}

// The picture is drawn at its own size, centred across the frame; `arty` is the share of the spare height
// above it (default a third: twice as much margin below as above, so the frame's top edge, where life bars
// sit, stays near the picture's top and the frame's centre, where the walk puts the route point, near its
// feet; 0 puts it at the top, for buttons whose lower part lies below the screen's edge).
bool Painter::paintInMargin(Canvas& canvas, const Look& look, FramePhase phase, int artWidth, int artHeight) {
    // The art may be larger than the frame in one direction and smaller in the other. art=200x40
    // in a 100x100 frame is cut to 100x40, which keeps the spare space below from going negative.
    artWidth = std::min(artWidth, canvas.width());
    artHeight = std::min(artHeight, canvas.height());
    Look inner = look;
    // The smaller canvas already has the art's size, so the attribute has done its work. The rest
    // of the look goes along, which means that overlays, text and the circle mask are measured
    // against the art and not against the whole frame.
    inner.attrs.erase("art");
    Canvas art(artWidth, artHeight);
    // On failure the frame is left untouched, since the art was painted on a canvas of its own.
    if (!paint(art, inner, phase)) return false;
    // Both are zero or more thanks to the limits above.
    const int spareWidth = canvas.width() - artWidth, spareHeight = canvas.height() - artHeight;
    const float left = std::clamp(look.getFloat("artx", 0.5f), 0.0f, 1.0f);
    const float above = std::clamp(look.getFloat("arty", 1.0f / 3.0f), 0.0f, 1.0f);
    // Adding 0.5 rounds to the nearest pixel. For 64x64 art in a 100x100 frame the spare is 36
    // each way: the default places it 18 pixels from the left and 12 from the top, leaving 24
    // below.
    canvas.draw(art, int(float(spareWidth) * left + 0.5f), int(float(spareHeight) * above + 0.5f));
    return true;
}

// Turns the animation name into canvas state and, for some names, a limb value. Names not listed
// here, "none" among them, leave the picture at rest; effect checks one such name, "melt", for
// itself. One-way changes are computed from t, repeating ones from the sine of the cycle position.
void Painter::applyAnimation(Canvas& c, const Look& look, FramePhase phase, float& limb) const {
    const float w = float(c.width()), h = float(c.height());
    const std::string anim = look.get("anim", "none");
    const float t = phase.t(), cyc = phase.cycle();
    Transform tr;
    // Turning and scaling happen about the middle of the picture unless a branch moves the pivot.
    tr.cx = w / 2;
    tr.cy = h / 2;
    float opacity = 1.0f, brightness = 1.0f;
    if (anim == "walk") {
        // Two full strides per cycle, with limb running between -1 and 1.
        limb = std::sin(2 * kPi * cyc * 2);
        // y grows downwards, so a negative shift lifts the body. Taking the absolute value lifts
        // it on both halves of a stride, by up to 3 pixels in a picture 100 high.
        tr.dy = -std::fabs(limb) * h * 0.03f;
    } else if (anim == "swing" || anim == "attack" || anim == "cast") {
        // Goes from 0 to 1 and back to 0 as t runs from 0 to 1, so a blow starts and ends in the
        // same pose.
        limb = std::sin(kPi * t);
    } else if (anim == "bob") {
        tr.dy = std::sin(2 * kPi * cyc) * h * 0.05f;
        limb = std::sin(2 * kPi * cyc);
    } else if (anim == "flash") {
        // Odd frames are bright and even ones normal, so the rate depends on the number of frames
        // and not on t.
        brightness = phase.index % 2 ? 1.55f : 1.0f;
    } else if (anim == "grow") {
        tr.scale = 0.3f + 0.7f * t;
    } else if (anim == "shrink") {
        tr.scale = 1.0f - 0.75f * t;
    } else if (anim == "spin") {
        tr.angle = 2 * kPi * cyc;
    } else if (anim == "fade") {
        opacity = 1.0f - 0.85f * t;
    } else if (anim == "fall") {
        // The pivot drops to near the feet so the figure topples over its base and doesn't spin
        // round its middle.
        tr.cy = h * 0.9f;
        // The factor 1.6 completes the quarter turn at t = 0.625; the limit then holds the body
        // flat for the rest.
        tr.angle = -(kPi / 2) * std::min(1.0f, 1.6f * t);
        tr.scale = 1.0f - 0.25f * t;
        // Fully opaque until t = 0.55, then fading to 0.2 at the end. At t = 0.775 half of the
        // fade is done and opacity is 0.6.
        opacity = 1.0f - std::clamp((t - 0.55f) / 0.45f, 0.0f, 1.0f) * 0.8f;
    } else if (anim == "rise") {
        // A pivot close to the foot of the picture makes the growing shape come up from the
        // ground.
        tr.cy = h * 0.95f;
        tr.scale = 0.2f + 0.8f * t;
        opacity = 0.3f + 0.7f * t;
    } else if (anim == "pulse") {
        // The scale swings between 0.7 and 1.0, so the shape doesn't grow past its drawn size and
        // get cut off at the picture's edge.
        tr.scale = 0.85f + 0.15f * std::sin(2 * kPi * cyc);
        brightness = 1.0f + 0.25f * std::sin(2 * kPi * cyc);
    } else if (anim == "shake") {
        // Limb flips together with the sideways jolt, so legs and arms jerk along with the body.
        tr.dx = (phase.index % 2 ? 1.0f : -1.0f) * w * 0.05f;
        limb = phase.index % 2 ? 1.0f : -1.0f;
    } else if (anim == "wobble") {
        tr.angle = 0.25f * std::sin(2 * kPi * cyc);
    } else if (anim == "blink") {
        opacity = phase.index % 2 ? 0.45f : 1.0f;
    } else if (anim == "cycle") {
        limb = cyc; // shapes read it as the position in a loop
    }
    // All three settings are written on each call, so nothing is carried over from a canvas used
    // before.
    c.setTransform(tr);
    c.setOpacity(opacity);
    c.setBrightness(brightness);
}

// Looks for the name in three lists and returns false if none has it, which makes paint skip
// overlays and text. The canvas must already carry the animation state, since shapes draw through
// it.
bool Painter::paintShape(Canvas& c, const std::string& shape, const Look& look, FramePhase phase, float limb) {
    using Draw = void (*)(Painter&, Canvas&, const Look&, FramePhase, float);
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // built once and shared. The painter comes in as an argument for that reason. Each entry also
    // drops the arguments its shape has no use for.
    struct Entry {
        const char* shape;
        Draw draw;
    };
    static const Entry kShapes[] = {
        {"figure", [](Painter& p, Canvas& c, const Look& l, FramePhase f, float m) { p.figure(c, l, f, m); }},
        {"beast", [](Painter& p, Canvas& c, const Look& l, FramePhase, float m) { p.beast(c, l, m); }},
        {"flyer", [](Painter& p, Canvas& c, const Look& l, FramePhase f, float) { p.flyer(c, l, f); }},
        {"crawler", [](Painter& p, Canvas& c, const Look& l, FramePhase, float m) { p.crawler(c, l, m); }},
        {"worm", [](Painter& p, Canvas& c, const Look& l, FramePhase f, float) { p.worm(c, l, f); }},
        {"blob", [](Painter& p, Canvas& c, const Look& l, FramePhase, float) { p.blob(c, l); }},
        {"tower", [](Painter& p, Canvas& c, const Look& l, FramePhase f, float) { p.tower(c, l, f); }},
        {"cannon", [](Painter& p, Canvas& c, const Look& l, FramePhase f, float) { p.cannon(c, l, f); }},
        {"button", [](Painter& p, Canvas& c, const Look& l, FramePhase, float) { p.button(c, l); }},
        {"panel", [](Painter& p, Canvas& c, const Look& l, FramePhase, float) { p.panel(c, l); }},
        {"tile", [](Painter& p, Canvas& c, const Look& l, FramePhase, float) { p.panel(c, l); }},
        {"icon", [](Painter& p, Canvas& c, const Look& l, FramePhase, float) { p.icon(c, l); }},
        {"bar", [](Painter& p, Canvas& c, const Look& l, FramePhase, float) { p.bar(c, l); }},
        {"flag", [](Painter& p, Canvas& c, const Look& l, FramePhase f, float) { p.flag(c, l, f); }},
        {"star", [](Painter& p, Canvas& c, const Look& l, FramePhase, float) { p.star(c, l); }},
        {"door", [](Painter& p, Canvas& c, const Look& l, FramePhase f, float) { p.door(c, l, f); }},
        {"ground", [](Painter& p, Canvas& c, const Look& l, FramePhase, float) { p.ground(c, l); }},
        {"road", [](Painter& p, Canvas& c, const Look& l, FramePhase f, float) { p.roadSegment(c, l, f); }},
        {"splash", [](Painter& p, Canvas& c, const Look& l, FramePhase, float) { p.splash(c, l); }},
        {"world", [](Painter&, Canvas& c, const Look& l, FramePhase, float) { WorldArt::drawLand(c, l); }},
        {"hero", [](Painter& p, Canvas& c, const Look& l, FramePhase f, float) { p.hero(c, l, f); }},
        {"wings", [](Painter&, Canvas& c, const Look& l, FramePhase, float) {
             // A pair of spread wings, feathers fanning out from the middle.
             const float w = float(c.width()), h = float(c.height());
             const Rgba light = colourOf(l, "color", kWhite), dark = colourOf(l, "color2", Rgba{180, 190, 200, 255});
             for (int side = -1; side <= 1; side += 2)
                 for (int k = 0; k < 5; ++k) {
                     // Five feathers fan out at angles from 0.25 to 1.13 radians, each 4 percent
                     // of the width shorter than the one before: 0.46 of the width for the first,
                     // 0.30 for the last.
                     const float a = 0.25f + 0.22f * k;
                     const float len = w * (0.46f - 0.04f * k);
                     // The side, -1 or 1, mirrors the feather about the middle. The rise is
                     // flattened by 0.7 to give a wide spread.
                     const float x1 = w / 2 + side * std::cos(a) * len, y1 = h * 0.62f - std::sin(a) * len * 0.7f;
                     // The same capsule is laid twice, broad and dark and then narrower and light,
                     // so a dark edge separates neighbouring feathers.
                     c.fillCapsule(w / 2 + side * w * 0.05f, h * 0.66f, x1, y1, h * 0.13f, dark);
                     c.fillCapsule(w / 2 + side * w * 0.05f, h * 0.66f, x1, y1, h * 0.09f, light);
                 }
         }},
        {"frame", [](Painter&, Canvas& c, const Look& l, FramePhase, float) {
             // An open frame: a rim of `thickness` pixels, split into `cells` places side by side.
             const float w = float(c.width()), h = float(c.height());
             const Rgba col = colourOf(l, "color", Rgba{200, 160, 80, 255});
             // `thickness` is in pixels here, whereas the ring effect reads the same attribute as
             // a share of its size.
             const float t = l.getFloat("thickness", 6), r = std::min(w, h) * 0.1f;
             // The darker stroke is two pixels wider and goes first, so it stays visible as an
             // edge along the rim.
             c.strokeRoundRect(t / 2 + 1, t / 2 + 1, w - t - 2, h - t - 2, r, t + 2, col.shade(0.5f));
             c.strokeRoundRect(t / 2 + 1, t / 2 + 1, w - t - 2, h - t - 2, r, t, col);
             // A missing, zero or negative count means one undivided frame. The loop draws one
             // divider fewer than there are cells: four cells put dividers at a quarter, a half
             // and three quarters of the width.
             const int cells = std::max(1, l.getInt("cells", 1));
             for (int i = 1; i < cells; ++i) {
                 const float x = w * i / cells;
                 c.fillRoundRect(x - t / 2 - 1, t, t + 2, h - 2 * t, 1, col.shade(0.5f));
                 c.fillRoundRect(x - t / 2, t, t, h - 2 * t, 1, col);
             }
         }},
        // Only the symbol (`glyph`), drawn as every picture's words are.
        {"glyph", [](Painter&, Canvas&, const Look&, FramePhase, float) {}},
        {"item", [](Painter&, Canvas& c, const Look&, FramePhase, float) {
             // The item itself is an overlay; under it, its shadow.
             c.fillEllipse(c.width() / 2.0f, c.height() * 0.86f, c.width() * 0.34f, c.height() * 0.07f,
                           Rgba{0, 0, 0, 70});
         }},
        {"quarter", [](Painter& p, Canvas& c, const Look& l, FramePhase, float) { p.quarterRing(c, l); }},
        {"label", [](Painter& p, Canvas& c, const Look& l, FramePhase,
                     float) { p.label(c, l, c.height() * l.getFloat("texty", 0.5f), l.getInt("textsize", 0)); }},
        {"box", [](Painter& p, Canvas& c, const Look& l, FramePhase, float) { p.box(c, l); }},
        {"hammer", [](Painter& p, Canvas& c, const Look& l, FramePhase, float) { p.hammer(c, l); }},
        {"ship", [](Painter& p, Canvas& c, const Look& l, FramePhase, float) { p.ship(c, l); }},
    };
    // These names must match the branches in effect, and the next list those in projectile. A name
    // added here without a branch there would be reported as painted while the canvas stays empty.
    static const char* const kEffects[] = {"smoke",   "burst", "splat", "stars", "ice",     "glow", "ring",
                                           "twister", "lava",  "decal", "fire",  "sparkle", "rays"};
    static const char* const kProjectiles[] = {"arrow", "bolt",     "bomb", "axe",  "missile",
                                               "drop",  "dynamite", "rock", "plane"};
    // The three lists share no name, so the order of the searches doesn't change the outcome.
    for (const auto& entry : kShapes) {
        if (shape != entry.shape) continue;
        entry.draw(*this, c, look, phase, limb);
        return true;
    }
    for (const char* name : kEffects) {
        if (shape != name) continue;
        effect(c, shape, look, phase);
        return true;
    }
    for (const char* name : kProjectiles) {
        if (shape != name) continue;
        projectile(c, shape, look);
        return true;
    }
    return false;
}

// `color` is the head and `color2` the handle. The handle goes down first, so the head covers its
// lower end, and the shadow lies beneath both.
void Painter::hammer(Canvas& c, const Look& look) {
    // A great hammer standing head down in the ground, its handle leaning a little.
    const float w = float(c.width()), h = float(c.height());
    const Rgba wood = colourOf(look, "color2", kWood);
    const Rgba head = colourOf(look, "color", kSteel);
    c.fillEllipse(w * 0.5f, h * 0.93f, w * 0.42f, h * 0.05f, Rgba{0, 0, 0, 70});
    // Drawn twice along the same line: the wide dark pass leaves an edge around the narrower wood.
    c.fillCapsule(w * 0.58f, h * 0.06f, w * 0.5f, h * 0.62f, w * 0.07f, wood.shade(0.6f));
    c.fillCapsule(w * 0.58f, h * 0.06f, w * 0.5f, h * 0.62f, w * 0.045f, wood);
    c.fillCapsule(w * 0.585f, h * 0.12f, w * 0.565f, h * 0.2f, w * 0.075f, Rgba{70, 50, 40, 255}); // grip band
    // Three nested layers make the head look solid: a dark block as outline, the metal inset in it
    // and a light strip near the top.
    c.fillRoundRect(w * 0.1f, h * 0.6f, w * 0.8f, h * 0.3f, w * 0.06f, head.shade(0.55f));
    c.fillRoundRect(w * 0.13f, h * 0.62f, w * 0.74f, h * 0.25f, w * 0.05f, head);
    c.fillRoundRect(w * 0.16f, h * 0.64f, w * 0.68f, h * 0.06f, w * 0.03f, head.shade(1.25f));
    c.fillRoundRect(w * 0.06f, h * 0.62f, w * 0.1f, h * 0.26f, w * 0.03f, head.shade(0.75f)); // striking faces
    c.fillRoundRect(w * 0.84f, h * 0.62f, w * 0.1f, h * 0.26f, w * 0.03f, head.shade(0.75f));
}

void Painter::ship(Canvas& c, const Look& look) {
    // The bow of a wooden ship seen from the side: a planked hull with its rail and a furled mast.
    const float w = float(c.width()), h = float(c.height());
    const Rgba hull = colourOf(look, "color", kWood);
    // With only `color` given, the mast, outline and planks become a half-bright version of the
    // hull and still match it.
    const Rgba dark = colourOf(look, "color2", hull.shade(0.5f));
    // The mast reaches down to half the height, below the hull's top edge, so the hull drawn later
    // hides its foot.
    c.fillCapsule(w * 0.52f, h * 0.04f, w * 0.52f, h * 0.5f, w * 0.02f, dark);                       // mast
    c.fillCapsule(w * 0.3f, h * 0.16f, w * 0.74f, h * 0.16f, h * 0.025f, dark);                      // yard
    c.fillRoundRect(w * 0.32f, h * 0.17f, w * 0.4f, h * 0.08f, h * 0.03f, Rgba{232, 220, 190, 255}); // furled sail
    const std::vector<Vec2> shape = {{w * 0.02f, h * 0.45f}, {w * 0.98f, h * 0.38f}, {w * 0.86f, h * 0.8f},
                                     {w * 0.7f, h * 0.97f},  {w * 0.2f, h * 0.97f},  {w * 0.08f, h * 0.75f}};
    c.fillPolygon(shape, dark);
    // The same outline pulled in by a few percent; what remains visible of the dark polygon behind
    // it forms the border.
    const std::vector<Vec2> inner = {{w * 0.05f, h * 0.49f}, {w * 0.94f, h * 0.42f}, {w * 0.84f, h * 0.78f},
                                     {w * 0.69f, h * 0.93f}, {w * 0.21f, h * 0.93f}, {w * 0.1f, h * 0.74f}};
    c.fillPolygon(inner, hull);
    // Each lower plank line is shorter at both ends, following the narrowing hull: the first runs
    // from 0.10 to 0.87 of the width, the third from 0.14 to 0.81.
    for (int i = 1; i < 4; ++i) { // planks
        const float y = h * (0.5f + 0.11f * i);
        c.fillCapsule(w * (0.08f + 0.02f * i), y, w * (0.9f - 0.03f * i), y - h * 0.02f, 1.2f, dark);
    }
    c.fillCapsule(w * 0.03f, h * 0.45f, w * 0.97f, h * 0.38f, h * 0.03f, hull.shade(1.3f)); // rail
    for (int i = 0; i < 4; ++i)                                                             // portholes
        c.fillCircle(w * (0.22f + 0.17f * i), h * 0.6f, h * 0.04f, Rgba{40, 28, 20, 255});
}

// Also what a look without a `shape` gets, since paint falls back to this name.
void Painter::box(Canvas& c, const Look& look) {
    const Rgba col = colourOf(look, "color", Rgba{150, 150, 150, 255});
    c.fillRoundRect(1, 1, c.width() - 2.0f, c.height() - 2.0f, 4, col);
    c.strokeRoundRect(1, 1, c.width() - 2.0f, c.height() - 2.0f, 4, 2, col.shade(0.5f));
}

// `cy` is the vertical centre in pixels. A glyph takes precedence over text, and the size argument
// applies to text alone, as a glyph takes its size from `glyphsize`. With neither attribute
// nothing is drawn, so shapes can call this without checking.
void Painter::label(Canvas& c, const Look& look, float cy, int size) {
    if (look.has("glyph")) {
        Rgba colour = colourOf(look, "glyphcolor", kWhite);
        // The disabled state dims the glyph here but not written text, which keeps its
        // `textcolor`.
        if (look.get("state") == "disabled") colour = greyed(colour).shade(0.85f);
        const float side = std::min(float(c.width()), float(c.height())) * look.getFloat("glyphsize", 0.62f);
        ItemArt::drawGlyph(c, look.get("glyph"), c.width() / 2.0f, cy, side, colour);
        return;
    }
    const std::string text = look.get("text");
    if (text.empty()) return;
    // Two fifths of the height, held between 8 and 28: a picture 40 high gets 16, one 100 high
    // gets 28 and one 15 high gets 8.
    const int s = size > 0 ? size : std::max(8, std::min(c.height() * 2 / 5, 28));
    // Four pixels of the width are held back so words don't touch the sides.
    text_.drawCentred(c, text, c.width() / 2.0f, cy, s, c.width() - 4.0f, colourOf(look, "textcolor", kWhite),
                      colourOf(look, "outline", kInk));
}

// Draws a person seen from the side (facing right), the front or the back, from back to front.
// Limb drives both walking and striking, depending on `anim`. Everything hangs on the fractions
// for hip, shoulder and head, so moving one of those also means checking hats, shield and weapons.
// hero calls this directly with a limb of 0.
void Painter::figure(Canvas& c, const Look& look, FramePhase phase, float limb) {
    float w = float(c.width()), h = float(c.height());
    const bool mounted = look.get("mount") == "horse";
    float top = 0.0f;
    if (mounted) {
        // The horse needs the full frame, so it is drawn before the two sizes shrink for the
        // rider.
        horse(c, look, limb, w, h);
        // The rider sits on the horse's back: the upper part of the frame.
        h = h * 0.62f;
        // The rider is a smaller figure in the upper part, with its own width and height. In a
        // 100x100 frame it is 62x62, with its hips near 40, above the middle of the horse's body
        // at 62.
        w = w * 0.62f;
        top = 0.0f;
    }
    // Centres the narrower rider; without a mount this is 0.
    const float ox = (c.width() - w) / 2;
    const std::string dir = look.get("dir", "side");
    const std::string anim = look.get("anim", "none");
    const bool attacking = anim == "swing" || anim == "attack" || anim == "cast";
    const float bulk = look.getFloat("bulk", 1.0f);
    const Rgba body = colourOf(look, "color", Rgba{150, 60, 50, 255});
    const Rgba skin = colourOf(look, "color2", Rgba{232, 196, 156, 255});
    const Rgba accent = colourOf(look, "color3", kSteel);
    const Rgba dark = body.shade(0.5f);
    const float cx = ox + w / 2;
    // The torso drawn below spans 0.36 to 0.67 of the height, so it covers both the shoulder
    // joints and the tops of the legs.
    const float hipY = top + h * 0.64f, shoulderY = top + h * 0.41f;
    // The square root makes the head grow more slowly than the body: a `bulk` of 1.44 widens the
    // torso by 1.44 and the head by 1.2.
    const float headR = std::min(w, h * 0.8f) * 0.16f * std::sqrt(bulk);
    const float headX = cx + (dir == "side" ? w * 0.03f : 0.0f), headY = top + h * 0.25f;
    const float limbW = std::max(1.5f, w * 0.06f * bulk);
    const std::string weapon = look.get("weapon", "none");
    const bool longArms = look.get("arms") == "long";

    // Legs.
    if (!mounted) {
        // A mounted figure has no legs of its own.
        for (int side = -1; side <= 1; side += 2) {
            // In side view the legs swing in opposite directions, because the side factor flips
            // the sign for one of them.
            const float sw = dir == "side" ? limb * side * w * 0.14f : 0.0f;
            // From the front or back a swing wouldn't show, so the feet lift in turn. With limb at
            // 0.5 and a height of 100, the right foot rises 3.5 pixels and the left stays down.
            const float lift = dir == "side" ? 0.0f : std::max(0.0f, limb * side) * h * 0.07f;
            const float hx = cx + side * w * 0.09f * bulk;
            c.fillCapsule(hx, hipY, hx + sw, top + h * 0.93f - lift, limbW, dark);
            c.fillEllipse(hx + sw + (dir == "side" ? w * 0.04f : 0.0f), top + h * 0.94f - lift, limbW * 1.4f,
                          limbW * 0.8f, kInk);
        }
    }
    // Arm angles: 0 points down; positive swings forward (to the right in side view).
    float frontArm = -limb * 0.6f, backArm = limb * 0.6f;
    // Limb 0 holds the arm at -1 radian, behind the body; limb 1 brings it to 2 radians, forward
    // and a little above level. As limb falls back to 0, the arm returns the same way.
    if (attacking) frontArm = -1.0f + 3.0f * limb; // raise, then strike
    const float armLen = h * (longArms ? 0.36f : 0.26f);
    // Sine goes to x and cosine to y because angle 0 hangs straight down and y grows downwards. A
    // quarter turn therefore reaches level to the right.
    auto handAt = [&](float sx, float angle) {
        return Vec2{sx + std::sin(angle) * armLen, shoulderY + std::cos(angle) * armLen};
    };
    // Uses the same angle convention as the arms. An unlisted weapon name, such as the default
    // "none", draws nothing.
    auto drawWeapon = [&](Vec2 hand, float angle) {
        const float dx = std::sin(angle), dy = std::cos(angle);
        const float len = h * 0.32f;
        if (weapon == "sword") {
            c.fillCapsule(hand.x, hand.y, hand.x + dx * len, hand.y + dy * len, std::max(1.2f, w * 0.035f), accent);
        } else if (weapon == "spear" || weapon == "staff") {
            // The shaft also runs half a length back behind the hand, so spear and staff look
            // gripped along the pole and not at the end.
            c.fillCapsule(hand.x - dx * len * 0.5f, hand.y - dy * len * 0.5f, hand.x + dx * len, hand.y + dy * len,
                          std::max(1.0f, w * 0.025f), kWood);
            if (weapon == "staff")
                c.fillCircle(hand.x + dx * len, hand.y + dy * len, w * 0.08f, accent);
            else
                c.fillCircle(hand.x + dx * len, hand.y + dy * len, w * 0.04f, kSteel);
        } else if (weapon == "axe" || weapon == "club") {
            c.fillCapsule(hand.x, hand.y, hand.x + dx * len * 0.8f, hand.y + dy * len * 0.8f,
                          std::max(1.2f, w * (weapon == "club" ? 0.06f : 0.03f)), kWood);
            if (weapon == "axe")
                c.fillEllipse(hand.x + dx * len * 0.75f, hand.y + dy * len * 0.75f, w * 0.09f, w * 0.09f, accent);
        } else if (weapon == "bow") {
            c.strokeCircle(hand.x + w * 0.02f, hand.y, h * 0.13f, std::max(1.0f, w * 0.025f), kWood);
        }
    };
    const float backX = cx - w * 0.2f * bulk, frontX = cx + w * 0.2f * bulk;
    // Seen from behind, the weapon is in front of the body and so has to be drawn before it. The
    // other views draw it at the very end.
    if (dir == "up") drawWeapon(handAt(frontX, frontArm), frontArm);
    // Back arm.
    const Vec2 backHand = handAt(backX, dir == "side" ? backArm : -backArm * 0.3f);
    // The darker shade and the place before the torso set this arm back behind the body.
    c.fillCapsule(backX, shoulderY, backHand.x, backHand.y, limbW, body.shade(0.75f));
    // Lies over the back arm and under the torso, so what shows is mainly the part that hangs out
    // to the left.
    if (look.get("cape") == "1")
        c.fillPolygon({{cx - w * 0.22f, shoulderY}, {cx + w * 0.12f, shoulderY}, {cx - w * 0.3f, hipY + h * 0.08f}},
                      colourOf(look, "color4", Rgba{170, 30, 40, 255}));
    // Body.
    c.fillRoundRect(cx - w * 0.22f * bulk, top + h * 0.36f, w * 0.44f * bulk, h * 0.31f, w * 0.1f, body);
    c.strokeRoundRect(cx - w * 0.22f * bulk, top + h * 0.36f, w * 0.44f * bulk, h * 0.31f, w * 0.1f,
                      std::max(1.0f, w * 0.025f), dark);
    c.fillRoundRect(cx - w * 0.22f * bulk, top + h * 0.56f, w * 0.44f * bulk, h * 0.04f, 1, dark);
    if (dir == "up") c.fillRoundRect(cx - w * 0.1f, top + h * 0.39f, w * 0.2f, h * 0.2f, 3, body.shade(0.8f));
    // Head and face.
    c.fillCircle(headX, headY, headR, skin);
    c.strokeCircle(headX, headY, headR, std::max(1.0f, w * 0.02f), skin.shade(0.55f));
    // Without a `hair` colour the hair follows the clothing in a darker shade.
    const Rgba hair = colourOf(look, "hair", body.shade(0.6f));
    const float eye = std::max(1.0f, headR * 0.17f);
    // From behind, hair covers nearly the whole head and no face is drawn.
    if (dir == "up") {
        c.fillCircle(headX, headY - headR * 0.05f, headR * 0.95f, hair);
    } else if (dir == "down") {
        c.fillEllipse(headX, headY - headR * 0.7f, headR * 0.9f, headR * 0.4f, hair);
        c.fillCircle(headX - headR * 0.38f, headY, eye, kInk);
        c.fillCircle(headX + headR * 0.38f, headY, eye, kInk);
        c.fillCapsule(headX - headR * 0.25f, headY + headR * 0.45f, headX + headR * 0.25f, headY + headR * 0.45f,
                      eye * 0.5f, skin.shade(0.45f));
    } else {
        // Facing right: the hair shifts back to the left, one eye sits towards the right and a
        // small circle on the head's edge makes the nose.
        c.fillEllipse(headX - headR * 0.2f, headY - headR * 0.7f, headR * 0.9f, headR * 0.4f, hair);
        c.fillCircle(headX + headR * 0.45f, headY - headR * 0.05f, eye, kInk);
        c.fillCircle(headX + headR * 1.0f, headY + headR * 0.15f, headR * 0.2f, skin.shade(0.85f));
    }
    // An unlisted name leaves the head bare. The hat colour falls back to the accent colour and
    // also paints the shield.
    const std::string hat = look.get("hat", "none");
    const Rgba hatColour = colourOf(look, "hatcolor", accent);
    if (hat == "helmet") {
        c.fillEllipse(headX, headY - headR * 0.45f, headR * 1.08f, headR * 0.62f, hatColour);
    } else if (hat == "horns") {
        c.fillPolygon({{headX - headR * 0.7f, headY - headR * 0.6f},
                       {headX - headR * 1.3f, headY - headR * 1.7f},
                       {headX - headR * 0.2f, headY - headR * 0.9f}},
                      Rgba{235, 225, 200, 255});
        c.fillPolygon({{headX + headR * 0.7f, headY - headR * 0.6f},
                       {headX + headR * 1.3f, headY - headR * 1.7f},
                       {headX + headR * 0.2f, headY - headR * 0.9f}},
                      Rgba{235, 225, 200, 255});
    } else if (hat == "hood") {
        // The fourth point dips back to half a head radius above the centre, making the shape an
        // arrowhead open below, so the face stays visible.
        c.fillPolygon({{headX - headR * 1.1f, headY + headR * 0.3f},
                       {headX, headY - headR * 1.9f},
                       {headX + headR * 1.1f, headY + headR * 0.3f},
                       {headX, headY - headR * 0.5f}},
                      hatColour);
    } else if (hat == "crown") {
        c.fillPolygon(ItemArt::starPoints(headX, headY - headR * 1.0f, headR * 0.8f, headR * 0.45f, 5, 0),
                      Rgba{240, 200, 60, 255});
    } else if (hat == "feather") {
        c.fillCapsule(headX, headY - headR, headX - headR * 0.4f, headY - headR * 2.0f, headR * 0.2f, hatColour);
    } else if (hat == "mask") {
        c.fillRoundRect(headX - headR * 0.9f, headY - headR * 0.5f, headR * 1.8f, headR * 0.9f, 2, hatColour);
    }
    // Shield and front arm.
    if (look.get("shield") == "1") {
        // In side view the shield is carried ahead of the body; from the front or back it moves to
        // the left, away from the arm with the weapon.
        const float sx = dir == "side" ? cx + w * 0.24f : cx - w * 0.18f;
        c.fillEllipse(sx, top + h * 0.5f, w * 0.13f, h * 0.15f, hatColour);
        c.strokeCircle(sx, top + h * 0.5f, w * 0.06f, std::max(1.0f, w * 0.02f), hatColour.shade(0.5f));
    }
    // From the front or back an arm swings mostly towards or away from the viewer, so a strike
    // shows at half its angle and walking as a slight sway.
    const Vec2 frontHand = handAt(frontX, dir == "side" ? frontArm : (attacking ? frontArm * 0.5f : -limb * 0.3f));
    c.fillCapsule(frontX, shoulderY, frontHand.x, frontHand.y, limbW, body.shade(1.1f));
    c.fillCircle(frontHand.x, frontHand.y, limbW * 1.1f, skin);
    // The offset keeps the weapon from lying in line with the arm. In side view it leads by 0.6
    // radians. In front view, adding nine tenths of a half turn points it nearly straight up
    // beside the figure when the arm hangs down.
    if (dir != "up") drawWeapon(frontHand, dir == "side" ? frontArm + 0.6f : frontArm + kPi * 0.9f);
    // Shown during attacks only. The radius grows with the blow, from 0.048 of the width at the
    // start to 0.168 at its peak.
    if (look.get("glow") == "1" && attacking)
        c.fillCircle(frontHand.x, frontHand.y, w * 0.12f * (0.4f + limb), accent.withAlpha(0.7f));
    (void)phase;
}

// Works from the size it is given and expects the whole frame, before figure shrinks it for the
// rider. The body centre at 0.62 of the height matches the share of the frame that the rider takes
// up.
void Painter::horse(Canvas& c, const Look& look, float limb, float w, float h) {
    const Rgba coat = colourOf(look, "horsecolor", Rgba{150, 100, 60, 255});
    const std::string dir = look.get("dir", "side");
    const float cx = w / 2, by = h * 0.62f;
    for (int i = 0; i < 4; ++i) {
        const float lx = cx + (i - 1.5f) * w * 0.13f;
        // Neighbouring legs swing opposite ways, which gives a trot from a single limb value.
        const float sw = (i % 2 ? limb : -limb) * w * 0.07f;
        c.fillCapsule(lx, by, lx + sw, h * 0.95f, std::max(1.5f, w * 0.035f), coat.shade(0.7f));
    }
    c.fillEllipse(cx, by, w * 0.32f, h * 0.14f, coat);
    if (dir == "side") {
        c.fillCapsule(cx + w * 0.25f, by - h * 0.05f, cx + w * 0.38f, by - h * 0.2f, w * 0.07f, coat);
        c.fillEllipse(cx + w * 0.42f, by - h * 0.2f, w * 0.08f, h * 0.05f, coat.shade(0.9f));
        c.fillCapsule(cx - w * 0.3f, by - h * 0.03f, cx - w * 0.42f, by + h * 0.12f, w * 0.03f, kInk);
    } else {
        // From the front or back the neck and tail are left out, and the head's height alone tells
        // the views apart: low when it comes nearer, high when it goes away.
        c.fillCircle(cx, dir == "down" ? by + h * 0.02f : by - h * 0.1f, w * 0.09f, coat.shade(0.9f));
    }
}

// A four-legged animal, with separate drawings for the side view and for front and back. The legs
// are drawn before the body, so their upper ends are hidden under it.
void Painter::beast(Canvas& c, const Look& look, float limb) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba body = colourOf(look, "color", Rgba{140, 130, 120, 255});
    const Rgba dark = body.shade(0.55f);
    const std::string dir = look.get("dir", "side");
    const float cx = w / 2, lw = std::max(1.5f, w * 0.05f);
    if (dir == "side") {
        for (int i = 0; i < 4; ++i) {
            // Two legs stand at each end of the body. The odd one of a pair is shifted by 5
            // percent of the width and darker, so both remain visible.
            const float lx = cx + (i < 2 ? -0.22f : 0.22f) * w + (i % 2) * w * 0.05f;
            const float sw = ((i % 2) ? limb : -limb) * w * 0.08f;
            c.fillCapsule(lx, h * 0.6f, lx + sw, h * 0.92f, lw, i % 2 ? dark : body.shade(0.7f));
        }
        // The tail tip moves up and down with the stride.
        c.fillCapsule(cx - w * 0.32f, h * 0.5f, cx - w * 0.46f, h * 0.38f + limb * h * 0.04f, lw * 0.8f, body);
        c.fillEllipse(cx, h * 0.55f, w * 0.34f, h * 0.19f, body);
        c.fillCircle(cx + w * 0.32f, h * 0.4f, std::min(w, h) * 0.15f, body);
        c.fillEllipse(cx + w * 0.43f, h * 0.45f, w * 0.07f, h * 0.05f, body.shade(0.85f));
        c.fillPolygon({{cx + w * 0.26f, h * 0.3f}, {cx + w * 0.3f, h * 0.16f}, {cx + w * 0.35f, h * 0.3f}}, dark);
        c.fillCircle(cx + w * 0.36f, h * 0.37f, std::max(1.0f, w * 0.025f), kInk);
    } else {
        const bool down = dir == "down";
        for (int i = 0; i < 4; ++i) {
            const float lx = cx + (i % 2 ? 1 : -1) * w * 0.18f;
            // Here the index picks the side by its parity and the upper or lower pair by its half.
            // Left and right legs lift in turn, since the sign of limb differs between them and
            // negative values count as no lift.
            const float ly = (i < 2 ? 0.45f : 0.75f) * h - std::max(0.0f, (i % 2 ? limb : -limb)) * h * 0.05f;
            c.fillCapsule(lx, ly, lx, ly + h * 0.15f, lw, dark);
        }
        // The tail is visible only from behind.
        if (!down) c.fillCapsule(cx, h * 0.8f, cx + limb * w * 0.08f, h * 0.95f, lw * 0.8f, body);
        c.fillEllipse(cx, h * 0.58f, w * 0.24f, h * 0.28f, body);
        // The head overlaps the lower body when facing the viewer and the upper body when walking
        // away; the ears are placed from this height.
        const float hy = down ? h * 0.72f : h * 0.3f;
        c.fillCircle(cx, hy, std::min(w, h) * 0.16f, down ? body.shade(1.1f) : body.shade(0.8f));
        c.fillPolygon(
            {{cx - w * 0.14f, hy - h * 0.08f}, {cx - w * 0.1f, hy - h * 0.2f}, {cx - w * 0.04f, hy - h * 0.1f}}, dark);
        c.fillPolygon(
            {{cx + w * 0.14f, hy - h * 0.08f}, {cx + w * 0.1f, hy - h * 0.2f}, {cx + w * 0.04f, hy - h * 0.1f}}, dark);
        if (down) {
            c.fillCircle(cx - w * 0.06f, hy - h * 0.01f, std::max(1.0f, w * 0.025f), kInk);
            c.fillCircle(cx + w * 0.06f, hy - h * 0.01f, std::max(1.0f, w * 0.025f), kInk);
            c.fillEllipse(cx, hy + h * 0.06f, w * 0.05f, h * 0.03f, kInk);
        }
    }
}

void Painter::flyer(Canvas& c, const Look& look, FramePhase phase) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba body = colourOf(look, "color", Rgba{230, 180, 40, 255});
    const Rgba wing = colourOf(look, "color2", Rgba{220, 235, 255, 170});
    const std::string dir = look.get("dir", "side");
    // Wing size stays between 0.35 and 1, so the wings don't vanish between beats. The absolute
    // value doubles the three waves to six beats per cycle. It comes from the phase, so the wings
    // beat whatever `anim` says.
    const float flap = 0.35f + 0.65f * std::fabs(std::sin(2 * kPi * phase.cycle() * 3));
    const float cx = w / 2, cy = h * 0.55f;
    if (dir == "side") {
        // One wing is drawn before the body and the other after it, which puts the body between
        // them. The default wing colour is translucent, so the body shows through the near one.
        c.fillEllipse(cx - w * 0.05f, cy - h * 0.22f * flap, w * 0.16f, h * 0.22f * flap, wing);
        c.fillEllipse(cx - w * 0.05f, cy, w * 0.3f, h * 0.14f, body);
        for (int i = 0; i < 3; ++i)
            c.fillRoundRect(cx - w * 0.25f + i * w * 0.12f, cy - h * 0.12f, w * 0.04f, h * 0.24f, 1, body.shade(0.4f));
        c.fillCircle(cx + w * 0.28f, cy - h * 0.04f, std::min(w, h) * 0.12f, body.shade(0.8f));
        c.fillCircle(cx + w * 0.32f, cy - h * 0.07f, std::max(1.0f, w * 0.03f), kInk);
        c.fillPolygon(
            {{cx - w * 0.33f, cy - h * 0.04f}, {cx - w * 0.47f, cy + h * 0.02f}, {cx - w * 0.33f, cy + h * 0.06f}},
            kInk);
        c.fillEllipse(cx + w * 0.08f, cy - h * 0.2f * flap, w * 0.14f, h * 0.2f * flap, wing);
    } else {
        // From the front or back the wings shorten sideways, with their centres moving in as well,
        // so their inner ends stay close to the body.
        c.fillEllipse(cx - w * 0.25f * flap, cy - h * 0.08f, w * 0.24f * flap, h * 0.13f, wing);
        c.fillEllipse(cx + w * 0.25f * flap, cy - h * 0.08f, w * 0.24f * flap, h * 0.13f, wing);
        c.fillEllipse(cx, cy, w * 0.14f, h * 0.28f, body);
        for (int i = 0; i < 3; ++i)
            c.fillRoundRect(cx - w * 0.13f, cy - h * 0.05f + i * h * 0.1f, w * 0.26f, h * 0.04f, 1, body.shade(0.4f));
        const float hy = dir == "down" ? cy + h * 0.27f : cy - h * 0.27f;
        c.fillCircle(cx, hy, std::min(w, h) * 0.11f, body.shade(0.8f));
        if (dir == "down") {
            c.fillCircle(cx - w * 0.04f, hy, std::max(1.0f, w * 0.025f), kInk);
            c.fillCircle(cx + w * 0.04f, hy, std::max(1.0f, w * 0.025f), kInk);
        }
    }
    // The rider sits above the body's centre in each view; only the head moves slightly forward in
    // side view.
    if (look.get("rider") == "1") {
        const Rgba rider = colourOf(look, "color3", Rgba{160, 90, 60, 255});
        c.fillRoundRect(cx - w * 0.08f, cy - h * 0.36f, w * 0.16f, h * 0.22f, 3, rider);
        c.fillCircle(cx + (dir == "side" ? w * 0.02f : 0), cy - h * 0.42f, std::min(w, h) * 0.08f,
                     Rgba{225, 185, 145, 255});
    }
}

void Painter::crawler(Canvas& c, const Look& look, float limb) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba body = colourOf(look, "color", Rgba{170, 110, 50, 255});
    const Rgba dark = body.shade(0.55f);
    const std::string dir = look.get("dir", "side");
    const float cx = w / 2, cy = h * 0.68f, lw = std::max(1.0f, w * 0.03f);
    const bool side = dir == "side";
    for (int i = 0; i < 3; ++i) {
        const float lx = cx - w * 0.15f + i * w * 0.12f;
        const float sw = (i % 2 ? limb : -limb) * w * 0.05f;
        // The two legs at one spot use opposite signs for the swing, so they spread and close
        // together, while the middle pair works against the outer two.
        c.fillCapsule(lx, cy, lx - w * 0.1f + sw, cy + h * 0.2f, lw, dark);
        c.fillCapsule(lx, cy, lx + w * 0.1f - sw, cy + h * 0.2f, lw, dark);
    }
    c.fillEllipse(cx, cy, w * (side ? 0.26f : 0.18f), h * (side ? 0.12f : 0.2f), body);
    // Tail curls over the back; claws point the way it walks.
    const float tx = side ? -1.0f : 0.0f;
    const float tailY = dir == "up" ? cy + h * 0.15f : cy;
    // Four shrinking circles climb from 0.12 to 0.51 of the height above the tail's base, and the
    // dark tip follows on top. The body sits low, at 0.68 of the height, to leave room for them.
    for (int i = 0; i < 4; ++i) {
        const float a = i * 0.55f;
        c.fillCircle(cx + tx * w * (0.25f + 0.06f * std::cos(a)) + (side ? 0 : (i - 1.5f) * 0.0f),
                     tailY - h * (0.12f + i * 0.13f), w * (0.07f - i * 0.008f), body.shade(0.9f));
    }
    c.fillPolygon({{cx + tx * w * 0.2f - w * 0.05f, tailY - h * 0.6f},
                   {cx + tx * w * 0.2f + w * 0.06f, tailY - h * 0.66f},
                   {cx + tx * w * 0.2f, tailY - h * 0.5f}},
                  kInk);
    const float clawY = dir == "down" ? cy + h * 0.16f : (dir == "up" ? cy - h * 0.22f : cy - h * 0.02f);
    const float clawX = side ? cx + w * 0.33f : cx;
    // In side view both claws are at the front, one slightly lower so that it isn't hidden;
    // otherwise they stand apart on either side.
    const float spread = side ? 0.0f : w * 0.18f;
    // Claw width swings between 0.04 and 0.10 of the picture's width as limb moves from -1 to 1,
    // which looks like snapping.
    const float snap = 0.07f + 0.03f * limb;
    c.fillEllipse(clawX - spread, clawY, w * snap, h * 0.06f, body.shade(1.15f));
    c.fillEllipse(clawX + spread, clawY + (side ? h * 0.05f : 0), w * snap, h * 0.06f, body.shade(1.15f));
    if (dir != "up") {
        c.fillCircle(side ? cx + w * 0.2f : cx - w * 0.04f, cy - h * 0.04f, std::max(1.0f, w * 0.02f), kInk);
        if (!side) c.fillCircle(cx + w * 0.04f, cy - h * 0.04f, std::max(1.0f, w * 0.02f), kInk);
    }
}

// Sways by the phase alone, so it moves with or without an `anim`.
void Painter::worm(Canvas& c, const Look& look, FramePhase phase) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba body = colourOf(look, "color", Rgba{160, 110, 90, 255});
    const std::string dir = look.get("dir", "side");
    const float wave = std::sin(2 * kPi * phase.cycle() * 2);
    c.fillEllipse(w / 2, h * 0.85f, w * 0.42f, h * 0.12f, Rgba{120, 90, 60, 255});
    const int segments = 5;
    for (int i = 0; i < segments; ++i) {
        const float k = float(i) / (segments - 1);
        // k runs from 0 at the ground to 1 at the head. The sine of k is 0 at both ends and
        // greatest in the middle, so the body bends while its foot stays in the hole.
        const float x = w / 2 + (dir == "side" ? k * w * 0.2f : 0.0f) + wave * w * 0.06f * std::sin(k * kPi);
        c.fillCircle(x, h * (0.8f - 0.5f * k), w * (0.16f - 0.03f * k), body.shade(0.8f + 0.2f * (i % 2)));
    }
    const float hx = w / 2 + (dir == "side" ? w * 0.2f : 0.0f) + wave * w * 0.02f;
    if (dir != "up") {
        c.fillCircle(hx - w * 0.05f, h * 0.28f, std::max(1.0f, w * 0.03f), kInk);
        c.fillCircle(hx + w * 0.05f, h * 0.28f, std::max(1.0f, w * 0.03f), kInk);
    }
    // These lumps of earth come last to cover the place where the body leaves the ground.
    for (int i = 0; i < 3; ++i)
        c.fillCircle(w * (0.2f + 0.3f * i), h * 0.88f, w * 0.05f, Rgba{100, 75, 50, 255});
}

// Faces down by default, unlike the walking shapes, which default to the side. It has no moving
// parts, so its motion comes from the canvas transform alone.
void Painter::blob(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba body = colourOf(look, "color", Rgba{90, 140, 220, 255});
    const std::string dir = look.get("dir", "down");
    c.fillPolygon(
        {{w * 0.35f, h * 0.6f}, {w * 0.65f, h * 0.6f}, {w * 0.5f + (dir == "side" ? -w * 0.25f : 0), h * 0.97f}},
        body.shade(0.8f).withAlpha(0.85f));
    c.fillEllipse(w / 2, h * 0.45f, w * 0.36f, h * 0.3f, body);
    c.fillCircle(w / 2, h * 0.22f, std::min(w, h) * 0.16f, body.shade(1.15f));
    if (dir != "up") {
        const float ex = dir == "side" ? w * 0.06f : 0.0f;
        c.fillCircle(w / 2 - w * 0.06f + ex, h * 0.2f, std::max(1.0f, w * 0.03f), Rgba{255, 240, 120, 255});
        c.fillCircle(w / 2 + w * 0.06f + ex, h * 0.2f, std::max(1.0f, w * 0.03f), Rgba{255, 240, 120, 255});
    }
    // The core is optional and appears only if `color3` is present.
    if (look.has("color3")) c.fillCircle(w / 2, h * 0.45f, w * 0.1f, colourOf(look, "color3", kWhite));
}

void Painter::tower(Canvas& c, const Look& look, FramePhase phase) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba wall = colourOf(look, "color", Rgba{150, 140, 130, 255});
    const Rgba roof = colourOf(look, "color2", Rgba{170, 60, 50, 255});
    // Levels below 1 count as 1, which keeps the course count and the divisor below positive.
    const int level = std::max(1, look.getInt("level", 1));
    const std::string roofKind = look.get("roof", "flat");
    // By default level 1 gives 0.53 of the picture's height and level 3 gives 0.69; level 5 would
    // give 0.85 and is cut to 0.8. An explicit `height` is held to the same limits.
    const float height = std::clamp(look.getFloat("height", 0.45f + 0.08f * level), 0.2f, 0.8f);
    const float cx = w / 2, base = h * 0.9f, topY = base - h * height;
    const float bw = w * look.getFloat("width", 0.5f);
    c.fillEllipse(cx, base, w * 0.42f, h * 0.07f, Rgba{0, 0, 0, 70});
    // The top is four fifths as wide as the base.
    c.fillPolygon({{cx - bw / 2, base}, {cx + bw / 2, base}, {cx + bw * 0.4f, topY}, {cx - bw * 0.4f, topY}}, wall);
    // Courses of stone or planks; more courses for higher levels.
    for (int i = 1; i <= 2 + level; ++i) {
        // The divisor is one more than the number of courses, so none falls on the base or the top
        // edge. Level 1 gives three courses, at a quarter, a half and three quarters of the wall.
        const float y = base - (base - topY) * i / (3.0f + level);
        c.fillRoundRect(cx - bw * 0.45f, y, bw * 0.9f, std::max(1.0f, h * 0.012f), 0, wall.shade(0.7f));
    }
    c.fillRoundRect(cx - bw * 0.1f, base - h * 0.16f, bw * 0.2f, h * 0.16f, bw * 0.08f, wall.shade(0.4f));
    const float rw = bw * 1.0f;
    // The roof kinds differ only in what is placed around topY; an unlisted name gets the flat
    // slab of the last branch.
    if (roofKind == "cone") {
        c.fillPolygon({{cx - rw * 0.55f, topY}, {cx + rw * 0.55f, topY}, {cx, topY - h * 0.25f}}, roof);
    } else if (roofKind == "dome") {
        c.fillEllipse(cx, topY, rw * 0.5f, h * 0.14f, roof);
    } else if (roofKind == "crenel") {
        c.fillRoundRect(cx - rw * 0.5f, topY - h * 0.07f, rw, h * 0.08f, 1, roof);
        for (int i = 0; i < 4; ++i)
            c.fillRoundRect(cx - rw * 0.5f + i * rw * 0.28f, topY - h * 0.12f, rw * 0.16f, h * 0.06f, 1, roof);
    } else if (roofKind == "gable") {
        c.fillPolygon({{cx - rw * 0.62f, topY + h * 0.02f},
                       {cx + rw * 0.62f, topY + h * 0.02f},
                       {cx + rw * 0.3f, topY - h * 0.14f},
                       {cx - rw * 0.3f, topY - h * 0.14f}},
                      roof);
    } else if (roofKind == "spike") {
        for (int i = -1; i <= 1; ++i)
            c.fillPolygon({{cx + i * rw * 0.3f - rw * 0.12f, topY},
                           {cx + i * rw * 0.3f + rw * 0.12f, topY},
                           {cx + i * rw * 0.3f, topY - h * (i == 0 ? 0.2f : 0.12f)}},
                          roof);
    } else if (roofKind == "gear") {
        // The star has eight points, so they lie an eighth of a circle apart. The angle advances
        // by just that much per cycle, and the loop closes without a jump.
        c.fillPolygon(ItemArt::starPoints(cx, topY - h * 0.04f, rw * 0.3f, rw * 0.22f, 8, phase.cycle() * kPi / 4), roof);
        c.fillCircle(cx, topY - h * 0.04f, rw * 0.1f, wall.shade(0.5f));
    } else if (roofKind == "totem") {
        for (int i = 0; i < 3; ++i) {
            const float y = topY - h * 0.08f - i * h * 0.1f;
            // The blocks are stacked upwards, each 15 percent darker than the one below.
            c.fillRoundRect(cx - rw * 0.18f, y - h * 0.05f, rw * 0.36f, h * 0.1f, 2, roof.shade(1.0f - 0.15f * i));
            c.fillCircle(cx - rw * 0.07f, y - h * 0.01f, std::max(1.0f, w * 0.015f), kInk);
            c.fillCircle(cx + rw * 0.07f, y - h * 0.01f, std::max(1.0f, w * 0.015f), kInk);
        }
    } else if (roofKind == "skull") {
        c.fillCircle(cx, topY - h * 0.07f, rw * 0.22f, Rgba{225, 220, 205, 255});
        c.fillCircle(cx - rw * 0.08f, topY - h * 0.08f, rw * 0.05f, kInk);
        c.fillCircle(cx + rw * 0.08f, topY - h * 0.08f, rw * 0.05f, kInk);
    } else {
        c.fillRoundRect(cx - rw * 0.5f, topY - h * 0.04f, rw, h * 0.06f, 2, roof);
    }
    // Level pips under the roof.
    for (int i = 0; i < level && level <= 5; ++i) {
        // Centred the same way as the pips in overlays. Levels above 5 show none, as the row would
        // outgrow the wall.
        const float px = cx + (i - (level - 1) / 2.0f) * w * 0.09f;
        c.fillCircle(px, topY + h * 0.06f, std::max(1.5f, w * 0.028f), Rgba{250, 215, 70, 255});
    }
    // The radius breathes between 0.5 and 1.1 times its base value over a cycle.
    if (look.has("color3"))
        c.fillCircle(cx, topY - h * 0.3f, w * 0.06f * (0.8f + 0.3f * std::sin(2 * kPi * phase.cycle())),
                     colourOf(look, "color3", kWhite));
}

void Painter::cannon(Canvas& c, const Look& look, FramePhase phase) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba metal = colourOf(look, "color", Rgba{70, 70, 80, 255});
    // Moves back and returns over the frames: 0 at both ends and 8 percent of the width halfway.
    // The barrel and its mouth must both subtract it, while base and wheel stay put.
    const float recoil = std::sin(kPi * phase.t()) * w * 0.08f;
    c.fillEllipse(w / 2, h * 0.7f, w * 0.3f, h * 0.12f, kWood);
    c.fillCapsule(w * 0.3f - recoil, h * 0.62f, w * 0.75f - recoil, h * 0.4f, std::min(w, h) * 0.12f, metal);
    c.fillCircle(w * 0.78f - recoil, h * 0.39f, std::min(w, h) * 0.06f, kInk);
    c.fillCircle(w * 0.4f, h * 0.72f, std::min(w, h) * 0.1f, kWood.shade(0.7f));
}

// Draws one named effect at the moment given by the phase. Effects that end use t and those that
// loop use the cycle position. The look's `seed` varies the arrangement, and the same seed gives
// the same picture.
void Painter::effect(Canvas& c, const std::string& shape, const Look& look, FramePhase phase) {
    const float w = float(c.width()), h = float(c.height());
    const float t = phase.t(), cyc = phase.cycle();
    const float cx = w / 2, cy = h / 2, m = std::min(w, h);
    Rgba col = colourOf(look, "color", Rgba{200, 200, 200, 255});
    const int seed = look.getInt("seed", 1);
    if (shape == "smoke") {
        for (int i = 0; i < 6; ++i) {
            // Six puffs stand a sixth of a circle apart, with the seed turning the whole ring.
            // Over t they move out from 0.08 to 0.33 of the size, grow, rise and fade to a fifth.
            const float a = i * kPi / 3 + seed;
            const float d = m * (0.08f + 0.25f * t);
            c.fillCircle(cx + std::cos(a) * d, cy + std::sin(a) * d - t * m * 0.1f, m * (0.12f + 0.1f * t),
                         col.shade(0.85f + 0.1f * (i % 2)).withAlpha(1.0f - 0.8f * t));
        }
    } else if (shape == "burst") {
        // Full size is reached at t = 0.5, exactly where the fade begins. The fade stops at a
        // tenth of the opacity, from t = 0.95 on.
        const float grow = std::min(1.0f, 0.3f + 1.4f * t);
        const float fade = 1.0f - std::clamp((t - 0.5f) * 2.0f, 0.0f, 0.9f);
        c.fillPolygon(ItemArt::starPoints(cx, cy, m * 0.48f * grow, m * 0.25f * grow, 9, cyc), col.withAlpha(fade));
        c.fillCircle(cx, cy, m * 0.2f * grow, Rgba{255, 245, 190, 255}.withAlpha(fade));
    } else if (shape == "splat") {
        for (int i = 0; i < 7; ++i) {
            const float a = i * 0.9f + seed;
            // The hash gives each drop its own reach, between 0.6 and 1 of the common distance, so
            // the splash looks uneven but is the same in each frame.
            const float d = m * (0.1f + 0.3f * t) * (0.6f + 0.4f * hash01(i, seed));
            c.fillCircle(cx + std::cos(a) * d, cy + std::sin(a) * d, m * (0.09f - 0.04f * t), col);
        }
        c.fillCircle(cx, cy, m * 0.16f * (1.0f - 0.5f * t), col);
    } else if (shape == "stars") {
        for (int i = 0; i < 3; ++i) {
            // Three stars a third of a circle apart make one round per cycle, on a path wider than
            // it is high.
            const float a = 2 * kPi * (cyc + i / 3.0f);
            c.fillPolygon(
                ItemArt::starPoints(cx + std::cos(a) * w * 0.32f, cy + std::sin(a) * h * 0.22f, m * 0.18f, m * 0.08f, 5, a),
                col);
        }
    } else if (shape == "ice") {
        // "melt" shrinks the spikes from full height to 0.3. With another or no animation they
        // grow from 0.4 and stop at full height from t = 0.6.
        const float grow = look.get("anim") == "melt" ? 1.0f - 0.7f * t : std::min(1.0f, 0.4f + t);
        for (int i = 0; i < 5; ++i) {
            const float x = w * (0.2f + 0.15f * i);
            const float ch = h * (0.35f + 0.4f * hash01(i, seed)) * grow;
            c.fillPolygon({{x - w * 0.1f, h * 0.95f}, {x + w * 0.1f, h * 0.95f}, {x, h * 0.95f - ch}},
                          col.withAlpha(0.85f));
        }
    } else if (shape == "glow" || shape == "sparkle") {
        // Four faint discs share one centre, so the colour builds up towards the middle and thins
        // out at the edge.
        for (int i = 4; i >= 1; --i)
            c.fillCircle(cx, cy, m * 0.12f * i, col.withAlpha(0.22f));
        if (shape == "sparkle")
            c.fillPolygon(ItemArt::starPoints(cx, cy, m * 0.45f, m * 0.08f, 4, cyc * kPi), Rgba{255, 255, 230, 230});
    } else if (shape == "ring") {
        // `thickness` is a share of the smaller side, but the line stays at least two pixels wide.
        c.strokeCircle(cx, cy, m * 0.45f, std::max(2.0f, m * look.getFloat("thickness", 0.04f)), col);
    } else if (shape == "rays") {
        c.fillPolygon(ItemArt::starPoints(cx, cy, m * 0.5f, m * 0.15f, 8, cyc * kPi / 2), col.withAlpha(0.8f));
    } else if (shape == "twister") {
        for (int i = 0; i < 6; ++i) {
            // k runs from the foot to the top. Adding it to the cycle delays the sway with height,
            // so the bend travels through the column, which widens from 0.1 to 0.4 of the width.
            const float k = i / 5.0f;
            c.fillEllipse(cx + std::sin(2 * kPi * (cyc + k)) * w * 0.1f, h * (0.9f - 0.75f * k), w * (0.1f + 0.3f * k),
                          h * 0.07f, col.shade(0.8f + 0.3f * k).withAlpha(0.85f));
        }
    } else if (shape == "lava") {
        c.fillEllipse(cx, cy, w * 0.48f, h * 0.4f, col);
        // Swapping the hash arguments gives each bubble separate values for x and y.
        for (int i = 0; i < 5; ++i)
            c.fillCircle(w * (0.25f + 0.5f * hash01(i, seed)), h * (0.3f + 0.4f * hash01(seed, i)), m * 0.06f,
                         Rgba{255, 230, 90, 255});
    } else if (shape == "decal") {
        c.fillEllipse(cx, cy, w * 0.46f, h * 0.36f, col.withAlpha(0.8f));
        c.fillEllipse(cx + w * 0.15f, cy - h * 0.1f, w * 0.12f, h * 0.1f, col.withAlpha(0.8f));
    } else if (shape == "fire") {
        // Flickers between 0.6 and 1 three times per cycle. Both layers use it, so the inner flame
        // rises and falls with the outer one.
        const float flick = 0.8f + 0.2f * std::sin(2 * kPi * cyc * 3);
        // The points run along the base, up to the right tongue, down to a dip at half the height
        // and up to the left tongue, which gives two tips.
        c.fillPolygon({{cx - w * 0.35f, h * 0.95f},
                       {cx + w * 0.35f, h * 0.95f},
                       {cx + w * 0.1f, h * (1 - 0.9f * flick)},
                       {cx, h * 0.5f},
                       {cx - w * 0.15f, h * (1 - 0.8f * flick)}},
                      col);
        c.fillPolygon({{cx - w * 0.18f, h * 0.95f}, {cx + w * 0.18f, h * 0.95f}, {cx, h * (1 - 0.55f * flick)}},
                      Rgba{255, 240, 140, 255});
    }
}

// A still picture without a phase. Arrow, bolt, missile and plane point to the right, so that
// direction is the zero angle for whoever turns them.
void Painter::projectile(Canvas& c, const std::string& shape, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba col = colourOf(look, "color", Rgba{60, 60, 60, 255});
    const float m = std::min(w, h);
    if (shape == "arrow") {
        c.fillCapsule(w * 0.12f, h / 2, w * 0.8f, h / 2, std::max(0.8f, h * 0.08f), kWood);
        c.fillPolygon({{w * 0.75f, h * 0.2f}, {w * 0.99f, h / 2}, {w * 0.75f, h * 0.8f}}, kSteel.shade(0.8f));
        // `color` tints only the feathers; shaft and head keep fixed colours.
        c.fillPolygon({{w * 0.02f, h * 0.15f}, {w * 0.2f, h / 2}, {w * 0.02f, h * 0.85f}}, col);
    } else if (shape == "bolt") {
        c.fillCapsule(w * 0.15f, h / 2, w * 0.6f, h / 2, m * 0.18f, col.withAlpha(0.5f));
        c.fillCircle(w * 0.65f, h / 2, m * 0.33f, col);
        c.fillCircle(w * 0.65f, h / 2, m * 0.16f, kWhite);
    } else if (shape == "bomb") {
        c.fillCircle(w / 2, h * 0.56f, m * 0.38f, col);
        c.fillCircle(w * 0.4f, h * 0.45f, m * 0.1f, col.shade(1.6f));
        c.fillCapsule(w * 0.62f, h * 0.25f, w * 0.75f, h * 0.1f, m * 0.05f, kWood);
        c.fillCircle(w * 0.77f, h * 0.08f, m * 0.07f, Rgba{255, 200, 60, 255});
    } else if (shape == "axe") {
        c.fillCapsule(w * 0.2f, h * 0.8f, w * 0.7f, h * 0.2f, m * 0.06f, kWood);
        c.fillEllipse(w * 0.68f, h * 0.25f, w * 0.22f, h * 0.15f, col);
    } else if (shape == "missile") {
        c.fillCapsule(w * 0.2f, h / 2, w * 0.8f, h / 2, m * 0.2f, col);
        c.fillPolygon({{w * 0.15f, h * 0.15f}, {w * 0.35f, h / 2}, {w * 0.15f, h * 0.85f}}, col.shade(0.6f));
        // The flame sticks out at the left, behind the fins.
        c.fillPolygon({{w * 0.15f, h * 0.35f}, {w * 0.0f, h / 2}, {w * 0.15f, h * 0.65f}}, Rgba{255, 170, 40, 255});
    } else if (shape == "drop") {
        c.fillEllipse(w / 2, h * 0.6f, w * 0.45f, h * 0.3f, col);
        c.fillEllipse(w * 0.4f, h * 0.5f, w * 0.1f, h * 0.06f, col.shade(1.6f));
    } else if (shape == "dynamite") {
        c.fillRoundRect(w * 0.3f, h * 0.25f, w * 0.4f, h * 0.7f, 3, Rgba{200, 40, 40, 255});
        c.fillCapsule(w / 2, h * 0.25f, w * 0.6f, h * 0.05f, m * 0.04f, kInk);
    } else if (shape == "rock") {
        // The inner radius is close to the outer one, so the six-pointed star reads as a rough
        // lump.
        c.fillPolygon(ItemArt::starPoints(w / 2, h / 2, m * 0.45f, m * 0.36f, 6, 0.2f), col);
    } else if (shape == "plane") {
        c.fillCapsule(w * 0.1f, h / 2, w * 0.9f, h / 2, h * 0.12f, col);
        c.fillPolygon({{w * 0.45f, h * 0.1f}, {w * 0.6f, h * 0.1f}, {w * 0.55f, h * 0.9f}, {w * 0.4f, h * 0.9f}},
                      col.shade(0.7f));
        c.fillPolygon({{w * 0.08f, h * 0.25f}, {w * 0.16f, h * 0.25f}, {w * 0.16f, h * 0.5f}}, col.shade(0.7f));
    }
}

void Painter::button(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    Rgba col = colourOf(look, "color", Rgba{70, 130, 60, 255});
    const std::string state = look.get("state", "normal");
    // Greyed before the border and highlight colours are derived, so they turn grey as well.
    if (state == "disabled") col = greyed(col);
    // A pressed button moves down by two pixels and darkens; the same shift is given to the face,
    // its highlight, its border and the label, so they stay together.
    const float push = state == "pressed" ? 2.0f : 0.0f;
    if (state == "pressed") col = col.shade(0.8f);
    const bool round = look.get("round") == "1";
    const Rgba border = col.shade(0.45f);
    if (round) {
        // Two pixels are kept free around the circle, the same distance that pressing moves it.
        const float r = std::min(w, h) / 2 - 2;
        c.fillCircle(w / 2, h / 2 + push, r, col);
        c.fillEllipse(w / 2, h / 2 - r * 0.45f + push, r * 0.7f, r * 0.35f, col.shade(1.3f));
        c.strokeCircle(w / 2, h / 2 + push, r, std::max(2.0f, r * 0.1f), border);
    } else {
        const float rad = std::min(h * 0.3f, 14.0f);
        // The height loses what the top edge moves down, so the lower edge stays in place and the
        // button seems to sink.
        c.fillRoundRect(1, 1 + push, w - 2, h - 2 - push, rad, col);
        c.fillRoundRect(4, 3 + push, w - 8, (h - 4) * 0.42f, rad * 0.7f, col.shade(1.25f));
        c.strokeRoundRect(1, 1 + push, w - 2, h - 2 - push, rad, std::max(2.0f, h * 0.06f), border);
    }
    // The default size is 0.45 of the height, held between 9 and 26: a button 30 high gets 13, one
    // 60 high gets 26.
    label(c, look, h / 2 + push, look.getInt("textsize", std::max(9, std::min(int(h * 0.45f), 26))));
}

// Serves both "panel" and "tile", and reads the shape name again to tell them apart. Band, marks
// and label are common to both and go on top in that order.
void Painter::panel(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba col = colourOf(look, "color", Rgba{214, 190, 140, 255});
    const Rgba border = colourOf(look, "color2", col.shade(0.5f));
    if (look.get("shape") == "tile") {
        // A tile fills its canvas to the corners, with no rounding or rim, whereas a panel is
        // inset by a pixel.
        c.clear(col);
        // The lower limit keeps the loop below moving forward even if `step` is zero or negative.
        const int step = std::max(4, look.getInt("step", 16));
        for (int y = 0; y < c.height(); y += step)
            c.fillRoundRect(0, float(y), w, std::max(1.0f, step * 0.12f), 0, col.shade(0.85f));
        if (look.has("color2")) c.fillRoundRect(0, 0, w, std::max(2.0f, h * 0.08f), 0, border);
        // A binding down the left side (`edge` pixels wide).
        if (look.has("edge")) {
            const float edge = look.getFloat("edge", 0);
            const Rgba leather = colourOf(look, "edgecolor", Rgba{106, 74, 42, 255});
            c.fillRoundRect(0, 0, edge, h, 0, leather);
            c.fillRoundRect(edge, 0, 2, h, 0, leather.shade(0.6f));
        }
    } else {
        const float rad = std::min({w, h}) * 0.08f;
        c.fillRoundRect(1, 1, w - 2, h - 2, rad, col);
        c.fillGradient(int(w * 0.05f), int(h * 0.05f), int(w * 0.9f), int(h * 0.15f), col.shade(1.15f), col);
        c.strokeRoundRect(1, 1, w - 2, h - 2, rad, std::max(2.0f, std::min(w, h) * 0.025f), border);
        // The second, inner line is left out on small panels, where it would crowd the content.
        if (w > 60 && h > 60)
            c.strokeRoundRect(w * 0.04f, h * 0.04f, w * 0.92f, h * 0.92f, rad * 0.7f, 1.5f, border.withAlpha(0.6f));
    }
    if (look.has("band")) {
        const float band = look.getFloat("band", 0);
        c.fillRoundRect(w * 0.03f, h * 0.03f, w * 0.94f, band, std::min(w, h) * 0.05f, colourOf(look, "bandcolor", border));
    }
    marks(c, look);
    // Without `texty`, a panel higher than 120 pixels gets its words as a heading near the top,
    // and a lower one in the middle: 200 high puts them at 24, 100 high at 50.
    const float ty = look.has("texty") ? h * look.getFloat("texty") : (h > 120 ? h * 0.12f : h / 2);
    label(c, look, ty, look.getInt("textsize", std::max(10, std::min(int(h * 0.3f), 30))));
}

// Splits "X,Y" at the first comma. Without a comma it returns false and leaves both outputs alone,
// which callers rely on to keep their defaults. The unit is up to the caller: overlays and
// overPicture treat the pair as shares of the picture, marks as pixels.
bool Painter::pointOf(const Look& look, const char* key, float& x, float& y) {
    const std::string text = look.get(key);
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    x = float(std::atof(text.substr(0, comma).c_str()));
    y = float(std::atof(text.substr(comma + 1).c_str()));
    return true;
}

// Small symbols at pixel positions of their own; one without a valid point is skipped. Heart and
// coin take a radius while the glyphs take a full size, hence the factor 2.2 that brings them to a
// similar scale.
void Painter::marks(Canvas& c, const Look& look) {
    const float r = look.getFloat("marksize", 11.0f);
    float x = 0, y = 0;
    if (pointOf(look, "heart", x, y)) ItemArt::heart(c, x, y, r, Rgba{214, 40, 48, 255});
    if (pointOf(look, "gem", x, y)) ItemArt::drawGlyph(c, "gem", x, y, r * 2.2f, Rgba{60, 200, 220, 255});
    if (pointOf(look, "star", x, y)) ItemArt::drawGlyph(c, "star", x, y, r * 2.2f, Rgba{250, 205, 40, 255});
    if (pointOf(look, "coin", x, y)) ItemArt::coin(c, x, y, r);
}

void Painter::icon(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    Rgba col = colourOf(look, "color", Rgba{80, 110, 170, 255});
    const bool disabled = look.get("state") == "disabled";
    const bool active = look.get("state") == "active";
    // Disabled is greyed and darkened, active is brightened; the two can't meet, as both come from
    // the one `state` value.
    if (disabled) col = greyed(col).shade(0.8f);
    if (active) col = col.shade(1.25f);
    const float r = std::min(w, h) / 2 - 2;
    if (look.get("frame") == "square") {
        // A square icon shows the active state by a gold, thicker edge as well as by its brighter
        // fill. A round one keeps its usual rim, which only dims when disabled.
        const Rgba edge = active ? Rgba{255, 214, 80, 255} : col.shade(0.45f);
        c.fillRoundRect(2, 2, w - 4, h - 4, r * 0.3f, col);
        c.fillGradient(int(w * 0.12f), int(h * 0.08f), int(w * 0.76f), int(h * 0.2f), col.shade(1.2f), col);
        c.strokeRoundRect(2, 2, w - 4, h - 4, r * 0.3f, std::max(2.0f, r * (active ? 0.16f : 0.1f)), edge);
    } else {
        c.fillCircle(w / 2, h / 2, r, col);
        c.fillEllipse(w / 2, h / 2 - r * 0.4f, r * 0.7f, r * 0.4f, col.shade(1.25f));
        c.strokeCircle(w / 2, h / 2, r, std::max(2.0f, r * 0.1f),
                       Rgba{230, 200, 120, 255}.shade(disabled ? 0.6f : 1.0f));
    }
    label(c, look, h / 2, look.getInt("textsize", std::max(9, int(std::min(w, h) * 0.42f))));
}

void Painter::bar(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba col = colourOf(look, "color", Rgba{60, 200, 60, 255});
    // With `fill=1` the bar is square-cornered and has a light upper strip but no outline;
    // otherwise it is a rounded plate with a thin dark outline.
    if (look.get("fill") == "1") {
        c.fillRoundRect(0, 0, w, h, 0, col);
        c.fillRoundRect(0, 0, w, std::max(1.0f, h * 0.35f), 0, col.shade(1.3f));
    } else {
        c.fillRoundRect(0, 0, w, h, std::min(2.0f, h / 2), col);
        c.strokeRoundRect(0, 0, w, h, std::min(2.0f, h / 2), 1.0f, kInk);
    }
}

void Painter::flag(Canvas& c, const Look& look, FramePhase phase) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba col = colourOf(look, "color", Rgba{200, 40, 40, 255});
    const float wave = std::sin(2 * kPi * phase.cycle()) * h * 0.04f;
    c.fillEllipse(w * 0.3f, h * 0.95f, w * 0.2f, h * 0.04f, Rgba{0, 0, 0, 80});
    c.fillCapsule(w * 0.3f, h * 0.95f, w * 0.3f, h * 0.08f, std::max(1.2f, w * 0.04f), kWood);
    // The two corners at the pole stay fixed. The outer corners move in opposite directions, so
    // the free end narrows and widens over the cycle.
    c.fillPolygon(
        {{w * 0.32f, h * 0.1f}, {w * 0.92f, h * 0.18f + wave}, {w * 0.88f, h * 0.42f - wave}, {w * 0.32f, h * 0.45f}},
        col);
    c.fillCircle(w * 0.3f, h * 0.07f, std::max(1.5f, w * 0.06f), Rgba{240, 200, 60, 255});
}

void Painter::star(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba col = colourOf(look, "color", Rgba{250, 205, 40, 255});
    const float r = std::min(w, h) / 2 - 1;
    // A larger, darker star set slightly lower forms the rim and shadow. It keeps the given colour
    // when `empty=1`, so an empty star still has its outline.
    c.fillPolygon(ItemArt::starPoints(w / 2, h / 2 + r * 0.06f, r, r * 0.45f, 5, 0), col.shade(0.6f));
    c.fillPolygon(ItemArt::starPoints(w / 2, h / 2, r * 0.85f, r * 0.38f, 5, 0),
                  look.get("empty") == "1" ? Rgba{90, 80, 70, 255} : col);
}

void Painter::door(Canvas& c, const Look& look, FramePhase phase) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba col = colourOf(look, "color", Rgba{120, 80, 45, 255});
    c.fillRoundRect(0, 0, w, h, 2, col);
    // One plank per 60 pixels but at least three: a door 300 wide gets five, one 100 wide gets
    // three.
    const int planks = std::max(3, int(w / 60));
    for (int i = 1; i < planks; ++i)
        c.fillRoundRect(w * i / planks - 1, 0, 3, h, 0, col.shade(0.6f));
    // Two metal bands, at 0.2 and 0.75 of the height, with a nail in the middle of each plank.
    for (int k = 0; k < 2; ++k) {
        const float y = h * (0.2f + 0.55f * k);
        c.fillRoundRect(0, y, w, h * 0.07f, 0, Rgba{90, 90, 100, 255});
        for (int i = 0; i < planks; ++i)
            c.fillCircle(w * (i + 0.5f) / planks, y + h * 0.035f, std::max(2.0f, w * 0.015f), Rgba{200, 200, 210, 255});
    }
    const std::string side = look.get("side", "left");
    // The dark strip runs down the edge opposite to the named side: on the right for "left", on
    // the left for other values.
    const float edge = side == "left" ? w - 6 : 6;
    c.fillRoundRect(edge - 3, 0, 6, h, 0, col.shade(0.4f));
    (void)phase;
}

void Painter::ground(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba col = colourOf(look, "color", Rgba{160, 130, 90, 255});
    c.fillEllipse(w / 2, h * 0.55f, w * 0.48f, h * 0.4f, col.shade(0.75f));
    c.fillEllipse(w / 2, h * 0.5f, w * 0.44f, h * 0.35f, col);
    const int seed = look.getInt("seed", 3);
    for (int i = 0; i < 7; ++i) {
        // Seven stones are spread evenly round the oval, and the seed turns the whole ring.
        const float a = 2 * kPi * i / 7 + seed;
        c.fillEllipse(w / 2 + std::cos(a) * w * 0.38f, h * 0.5f + std::sin(a) * h * 0.3f, w * 0.05f, h * 0.04f,
                      col.shade(0.6f));
    }
    if (look.has("color2"))
        c.strokeCircle(w / 2, h * 0.5f, std::min(w, h) * 0.2f, 2.0f, colourOf(look, "color2", kInk));
}

void Painter::roadSegment(Canvas& c, const Look& look, FramePhase phase) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba col = colourOf(look, "color", Rgba{120, 70, 40, 255});
    // A trail is whole from frame `steps` on (its drawing ends there; later frames show it whole).
    const float steps = float(look.getInt("steps", phase.count));
    // With steps = 4, frame 0 shows a quarter, frame 3 the whole, and the limit keeps later frames
    // whole. `finished=1` skips the growth. The divisor is at least 1, so a zero count does no
    // harm.
    const float shown =
        look.get("finished") == "1" ? 1.0f : std::min(1.0f, float(phase.index + 1) / std::max(1.0f, steps));
    // A look with `from` describes its own trail, which is drawn elsewhere; the dotted line below
    // is the plain form, from lower left to upper right.
    if (look.has("from")) {
        WorldArt::drawTrail(c, look, shown);
        return;
    }
    // Longer pictures get more dots, at least four: 100x40 gives 140 / 14 = 10.
    const int dots = std::max(4, int((w + h) / 14));
    const int seed = look.getInt("seed", 1);
    for (int i = 0; i < dots; ++i) {
        const float k = (i + 0.5f) / dots;
        // k is the middle of each dot's share of the way, so with ten dots and half of the trail
        // shown, five are drawn.
        if (k > shown) break;
        const float x = w * (0.08f + 0.84f * k);
        // Climbs from near the foot to near the top, with one sideways wave whose start depends on
        // the seed.
        const float y = h * (0.85f - 0.7f * k) + std::sin(k * kPi * 2 + seed) * h * 0.12f;
        c.fillCircle(x, y, std::max(2.0f, std::min(w, h) * 0.05f), col);
    }
}

void Painter::splash(Canvas& c, const Look& look) {
    // Drawn as a landscape picture turned a quarter clockwise, so it reads upright when shown turned back.
    const int pw = c.width(), ph = c.height();
    // Width and height are swapped, because the landscape picture is turned to fit an upright
    // canvas.
    Canvas land(ph, pw);
    land.fillGradient(0, 0, land.width(), land.height(), colourOf(look, "color", Rgba{60, 110, 170, 255}),
                      colourOf(look, "color2", Rgba{230, 190, 110, 255}));
    for (int i = 0; i < 5; ++i)
        land.fillEllipse(land.width() * (0.1f + 0.2f * i), land.height() * 0.95f, land.width() * 0.16f,
                         land.height() * 0.2f, Rgba{120, 90, 50, 255});
    text_.drawCentred(land, look.get("text", "Loading"), land.width() / 2.0f, land.height() * 0.42f, land.height() / 7,
                      land.width() * 0.9f, kWhite, kInk);
    // The second line is less than half as high as the first: for a landscape height of 320 the
    // sizes are 45 and 20.
    text_.drawCentred(land, look.get("subtext", ""), land.width() / 2.0f, land.height() * 0.6f, land.height() / 16,
                      land.width() * 0.9f, kWhite, kInk);
    // The pixel at column x, row y of the landscape picture goes to row x, column pw - 1 - y. Its
    // top left corner thus lands at the top right: on a 320x480 canvas (0, 0) goes to column 319,
    // row 0. The pixels are written directly, so the canvas transform, opacity and brightness
    // don't apply here.
    for (int y = 0; y < land.height(); ++y)
        for (int x = 0; x < land.width(); ++x)
            c.pixels()[static_cast<size_t>(x) * pw + (pw - 1 - y)] =
                land.pixels()[static_cast<size_t>(y) * land.width() + x];
}

void Painter::quarterRing(Canvas& c, const Look& look) {
    // The upper-left quarter of a ring whose centre is near the picture's lower-right corner: the ring runs
    // on two pixels past both axes, so where the mirrored quarters meet, each covers the other's filtered
    // edge and the joins show no gap.
    const float w = float(c.width()), h = float(c.height());
    constexpr float kOverlap = 2.0f;
    // In a 100x100 picture the centre is at 98 and the radius 96, so the ring comes within two
    // pixels of the left and top edges.
    const float r = std::min(w, h) - 4;
    const Rgba col = colourOf(look, "color", Rgba{255, 255, 255, 160});
    c.strokeCircle(w - kOverlap, h - kOverlap, r, std::max(2.0f, r * 0.04f), col);
    c.strokeCircle(w - kOverlap, h - kOverlap, r - 8, 1.5f, col.withAlpha(0.5f));
}

// A hero: a head-and-shoulders portrait in a frame (`view=bust`, gold-rimmed while `state=active`), or a
// full-length card with the hero's name below (`view=card`). The figure takes the figure attributes.
void Painter::hero(Canvas& c, const Look& look, FramePhase phase) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba bg = colourOf(look, "bg", Rgba{60, 80, 110, 255});
    const bool active = look.get("state") == "active";
    // A copy, since the look itself is shared with paint, which still reads `text` from it
    // afterwards to write the name.
    Look body = look;
    body.attrs["shape"] = "figure";
    // A portrait faces the viewer whatever direction the look asks for.
    body.attrs["dir"] = "down";
    body.attrs.erase("text");
    body.attrs.erase("state");
    // Without this an attack animation in the look would change the pose, because figure tests
    // `anim` itself and not just the limb value.
    body.attrs.erase("anim");
    if (look.get("view") == "card") {
        const float rad = w * 0.08f;
        c.fillRoundRect(1, 1, w - 2, h - 2, rad, bg.shade(0.55f));
        c.fillRoundRect(w * 0.04f, h * 0.03f, w * 0.92f, h * 0.94f, rad * 0.8f, bg);
        c.fillGradient(int(w * 0.06f), int(h * 0.05f), int(w * 0.88f), int(h * 0.5f), bg.shade(1.3f), bg);
        c.fillEllipse(w / 2, h * 0.76f, w * 0.34f, h * 0.04f, Rgba{0, 0, 0, 80});
        // figure scales to the canvas it is given, so a smaller canvas is the way to place it. It
        // ends at 0.78 of the card's height, which leaves the lower part free for the name.
        Canvas whole(int(w * 0.86f), int(h * 0.74f));
        figure(whole, body, phase, 0.0f);
        c.draw(whole, int(w * 0.07f), int(h * 0.04f));
        // The rim follows the figure so that wide weapons or hats don't cover it.
        c.strokeRoundRect(1, 1, w - 2, h - 2, rad, std::max(3.0f, w * 0.025f), Rgba{214, 180, 96, 255});
        return;
    }
    const float r = std::min(w, h) * 0.16f;
    c.fillRoundRect(2, 2, w - 4, h - 4, r, bg.shade(active ? 1.15f : 0.8f));
    // The figure drawn twice the frame's height, of which the upper half (head and shoulders) shows.
    Canvas tall(c.width(), c.height() * 2);
    figure(tall, body, phase, 0.0f);
    // Four pixels are left free on each side for the rim.
    Canvas bust(c.width() - 8, c.height() - 8);
    // Copies a window that starts 0.14 of the frame's height down and 4 pixels in. For a frame 100
    // high the tall figure is 200 high with its head centre at row 50, and rows 14 to 105 are
    // taken, so the head lands at row 36 of the bust.
    for (int y = 0; y < bust.height(); ++y)
        for (int x = 0; x < bust.width(); ++x)
            bust.pixels()[static_cast<size_t>(y) * bust.width() + x] =
                tall.pixels()[static_cast<size_t>(y + int(h * 0.14f)) * tall.width() + x + 4];
    c.draw(bust, 4, 4);
    const Rgba rim = active ? Rgba{255, 214, 80, 255} : Rgba{110, 92, 70, 255};
    // Drawn after the portrait so the rim covers its straight edges; the active one is both
    // brighter and wider, 0.08 of the width against 0.05.
    c.strokeRoundRect(2, 2, w - 4, h - 4, r, std::max(2.5f, w * (active ? 0.08f : 0.05f)), rim);
}

} // namespace assetgen
