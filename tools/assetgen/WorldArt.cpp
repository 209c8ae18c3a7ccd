/*
 * Paints a map's ground from value noise and a table of land centres, then a river and scattered
 * marks, and separately draws dashed trails between flags. All randomness comes from a hash of
 * coordinates and fixed seeds, so the same look and canvas size give the same picture. Map points
 * have y running up from the foot while canvas pixels run down, so both drawing methods flip y
 * just before they paint. Later strokes cover earlier ones, which makes the order of ground, river
 * and marks matter.
 */
#include "tools/assetgen/WorldArt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace assetgen {

namespace {

// Unsigned arithmetic wraps by definition, so negative inputs are fine. The result lies in 0 to 1,
// and rounding to float lets the very top values come out as exactly 1.
float hash01(int a, int b) {
    uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u + 1442695041u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float(h ^ (h >> 16)) / 4294967296.0f;
}

// Smooth value noise in [0, 1] on a lattice of `cell` map points.
float noise(float x, float y, float cell, int seed) {
    const float gx = x / cell, gy = y / cell;
    // Floor, not a plain cast, keeps cells the same size below zero: -0.3 belongs to cell -1 with
    // a fraction of 0.7, where a cast would give cell 0 and -0.3.
    const int ix = int(std::floor(gx)), iy = int(std::floor(gy));
    const float fx = gx - ix, fy = gy - iy;
    // The smoothing curve is flat at 0 and 1, so neighbouring cells join without a crease; a
    // fraction of 0.25 becomes about 0.156.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto at = [&](int i, int j) { return hash01(i * 7919 + seed, j * 104729 + seed * 31); };
    const float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx;
    const float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Three layers from broad to fine. The weights add up to 1, so the sum stays in the 0 to 1 range
// that callers rely on when they subtract 0.5 to centre it.
float fbm(float x, float y, int seed) {
    return 0.55f * noise(x, y, 230, seed) + 0.3f * noise(x, y, 90, seed + 1) + 0.15f * noise(x, y, 34, seed + 2);
}

// Projects p onto the line and clamps to the ends, so beyond an end the distance is to that end. A
// segment of no length gives the distance to a.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const float vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(p.x - (a.x + t * vx), p.y - (a.y + t * vy));
}

// The order matters: drawLand tests `land > Beach` to pick the lands that blend into a neighbour,
// so Sea and Beach must stay first.
enum Land { Sea, Beach, Desert, Meadow, Jungle, Highland, Snow };

struct Seed {
    Land land;
    float x, y;
};

// The lands, by the map point nearest to each once the point is shaken by noise.
constexpr Seed kSeeds[] = {{Desert, 250, 830},   {Desert, 120, 640},  {Meadow, 760, 880}, {Meadow, 640, 620},
                           {Jungle, 420, 420},   {Jungle, 640, 300},  {Jungle, 200, 300}, {Highland, 960, 420},
                           {Highland, 1180, 620}, {Highland, 980, 180}, {Snow, 1380, 980}, {Snow, 1380, 700}};

// The river, from the snow to the sea in the south-west.
constexpr Vec2 kRiver[] = {{1400, 1120}, {1250, 960}, {1120, 860}, {1000, 720}, {800, 690},
                           {640, 540},   {560, 400},  {360, 330},  {240, 220},  {110, 70}};

// Sizes and flags are in map points. The order of the flags counts, since each one is joined to
// the next by a way.
struct World {
    float w, h;
    std::vector<Vec2> flags;

    // Positive on land, zero or less at sea. Noise moves the shore by up to 95 either way: points
    // within 25 of the edge are sea whatever the noise, and those more than 215 in are not. At 100
    // from the edge, noise 0.5 gives -20 (sea) and 0.8 gives 37 (land).
    float coast(float x, float y) const {
        const float edge = std::min({x, w - x, y, h - y});
        return edge - 120 + (fbm(x, y, 11) - 0.5f) * 190;
    }
    // Sea and beach return early and leave mix and second untouched, so the caller must set both
    // beforehand.
    Land land(float x, float y, float& mix, Land& second) const {
        if (coast(x, y) <= 0) return Sea;
        if (coast(x, y) < 16) return Beach;
        // Shaking the point by up to 130 each way makes the borders wander; unshaken, they would
        // be straight lines between the centres.
        const float wx = x + (fbm(x, y, 21) - 0.5f) * 260, wy = y + (fbm(x + 400, y, 23) - 0.5f) * 260;
        float best = 1e9f, next = 1e9f;
        Land first = Desert;
        second = Desert;
        for (const Seed& s : kSeeds) {
            const float d = std::hypot(wx - s.x, wy - s.y);
            if (d < best) {
                // The old best becomes the runner-up only when the land changes. A second centre
                // of the same land must not count, or a false border would appear inside that
                // land.
                if (s.land != first) {
                    next = best;
                    second = first;
                }
                best = d;
                first = s.land;
            } else if (d < next && s.land != first) {
                next = d;
                second = s.land;
            }
        }
        // 0 on the border, 1 once the runner-up is at least 60 farther away than the winner; a gap
        // of 30 gives 0.5.
        mix = std::clamp((next - best) / 60.0f, 0.0f, 1.0f);
        return first;
    }
    // Room kept clear of marks: around the flags and along the ways between them.
    bool clear(float x, float y, float room) const {
        // With no flags every place is clear. The last flag has no way leading on, hence the check
        // on i + 1.
        const Vec2 p{x, y};
        for (size_t i = 0; i < flags.size(); ++i) {
            if (std::hypot(x - flags[i].x, y - flags[i].y) < room + 30) return false;
            if (i + 1 < flags.size() && segmentDistance(p, flags[i], flags[i + 1]) < room + 14) return false;
        }
        return true;
    }
};

Rgba landColour(Land land, float x, float y) {
    const float n = fbm(x, y, 41);
    switch (land) {
    case Sea: return Rgba{45, 95, 143, 255}.mix(Rgba{60, 120, 170, 255}, n);
    case Beach: return Rgba{236, 214, 160, 255};
    case Desert: {
        // Without noise the bands repeat about every 163 map points going up (26 times 2 pi). The
        // noise shifts the phase by up to 6 radians, which bends them.
        const float dune = 0.5f + 0.5f * std::sin((x * 0.55f + y) / 26.0f + n * 6);
        return Rgba{232, 204, 142, 255}.mix(Rgba{208, 170, 106, 255}, dune * 0.55f);
    }
    case Meadow: return Rgba{150, 186, 92, 255}.mix(Rgba{120, 160, 74, 255}, n);
    case Jungle: return Rgba{78, 132, 58, 255}.mix(Rgba{52, 104, 44, 255}, n);
    case Highland: return Rgba{142, 128, 112, 255}.mix(Rgba{104, 94, 86, 255}, n);
    case Snow: return Rgba{226, 232, 238, 255}.mix(Rgba{190, 200, 212, 255}, n);
    }
    return Rgba{};
}

void tree(Canvas& c, float px, float py, float r, Rgba leaf) {
    // The shadow comes first and is offset down and to the right, matching the highlight at the
    // upper left; each later circle covers part of the one before.
    c.fillEllipse(px + r * 0.3f, py + r * 0.5f, r * 1.05f, r * 0.55f, Rgba{0, 0, 0, 60});
    c.fillCircle(px, py, r, leaf.shade(0.6f));
    c.fillCircle(px - r * 0.1f, py - r * 0.12f, r * 0.82f, leaf);
    c.fillCircle(px - r * 0.32f, py - r * 0.36f, r * 0.3f, leaf.shade(1.3f));
}

// px, py is the middle of the foot. Canvas y runs down, so the peak is at py minus 1.1 s.
void mountain(Canvas& c, float px, float py, float s, Rgba rock, bool snowCap) {
    c.fillPolygon({{px - s, py}, {px, py - s * 1.1f}, {px + s, py}}, rock);
    c.fillPolygon({{px, py - s * 1.1f}, {px + s, py}, {px + s * 0.15f, py}}, rock.shade(0.7f));
    if (snowCap)
        c.fillPolygon({{px - s * 0.32f, py - s * 0.75f}, {px, py - s * 1.1f}, {px + s * 0.3f, py - s * 0.77f},
                       {px + s * 0.1f, py - s * 0.68f}, {px - s * 0.1f, py - s * 0.72f}},
                      Rgba{246, 248, 252, 255});
}

void cave(Canvas& c, float px, float py, float s) {
    c.fillEllipse(px, py, s * 1.2f, s * 0.8f, Rgba{92, 82, 74, 255});
    c.fillEllipse(px, py + s * 0.15f, s * 0.7f, s * 0.5f, Rgba{26, 20, 18, 255});
}

void dune(Canvas& c, float px, float py, float s) {
    c.fillEllipse(px, py, s * 1.6f, s * 0.45f, Rgba{214, 178, 112, 200});
    c.fillEllipse(px - s * 0.3f, py - s * 0.12f, s * 1.1f, s * 0.25f, Rgba{242, 220, 164, 200});
}

void cactus(Canvas& c, float px, float py, float s) {
    const Rgba green{70, 130, 70, 255};
    c.fillCapsule(px, py, px, py - s * 1.4f, s * 0.22f, green);
    c.fillCapsule(px - s * 0.45f, py - s * 0.5f, px - s * 0.45f, py - s * 0.95f, s * 0.16f, green);
    c.fillCapsule(px - s * 0.45f, py - s * 0.5f, px, py - s * 0.5f, s * 0.16f, green);
    c.fillCapsule(px + s * 0.45f, py - s * 0.7f, px + s * 0.45f, py - s * 1.1f, s * 0.16f, green);
    c.fillCapsule(px + s * 0.45f, py - s * 0.7f, px, py - s * 0.7f, s * 0.16f, green);
}

void house(Canvas& c, float px, float py, float s) {
    c.fillRoundRect(px - s, py - s * 0.9f, s * 2, s * 0.9f, 1, Rgba{226, 206, 170, 255});
    c.fillPolygon({{px - s * 1.2f, py - s * 0.85f}, {px, py - s * 1.7f}, {px + s * 1.2f, py - s * 0.85f}},
                  Rgba{170, 70, 50, 255});
    c.fillRoundRect(px - s * 0.2f, py - s * 0.5f, s * 0.4f, s * 0.5f, 1, Rgba{90, 60, 40, 255});
}

void wave(Canvas& c, float px, float py, float s) {
    c.fillCapsule(px - s, py, px, py - s * 0.3f, 1.5f, Rgba{200, 226, 240, 170});
    c.fillCapsule(px, py - s * 0.3f, px + s, py, 1.5f, Rgba{200, 226, 240, 170});
}

// A smooth curve through the river's points (Catmull-Rom), as points a few map points apart.
std::vector<Vec2> riverCourse() {
    // Each piece between two river points is sampled 24 times from t = 0 up to 23/24, so a joint
    // is not stored twice and the last point is added at the end. Ten points make 9 * 24 + 1 =
    // 217. At both ends the missing neighbour is replaced by the end point itself.
    std::vector<Vec2> out;
    const int n = int(sizeof(kRiver) / sizeof(kRiver[0]));
    for (int i = 0; i + 1 < n; ++i) {
        const Vec2 p0 = kRiver[std::max(i - 1, 0)], p1 = kRiver[i], p2 = kRiver[i + 1],
                   p3 = kRiver[std::min(i + 2, n - 1)];
        for (int k = 0; k < 24; ++k) {
            const float t = k / 24.0f, t2 = t * t, t3 = t2 * t;
            auto blend = [&](float a, float b, float c2, float d) {
                return 0.5f * (2 * b + (-a + c2) * t + (2 * a - 5 * b + 4 * c2 - d) * t2 + (-a + 3 * b - 3 * c2 + d) * t3);
            };
            out.push_back(Vec2{blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    out.push_back(kRiver[n - 1]);
    return out;
}

} // namespace

// Tokens are split at white space and those without a comma are skipped: "250,830 x 12,7" gives
// two points. Text that is not a number reads as 0, and an attribute with no usable token gives an
// empty list.
std::vector<Vec2> WorldArt::points(const Look& look, const char* key) {
    std::vector<Vec2> out;
    std::istringstream in(look.get(key));
    std::string token;
    while (in >> token) {
        const size_t comma = token.find(',');
        if (comma == std::string::npos) continue;
        out.push_back(Vec2{float(std::atof(token.substr(0, comma).c_str())),
                           float(std::atof(token.substr(comma + 1).c_str()))});
    }
    return out;
}

void WorldArt::drawLand(Canvas& c, const Look& look) {
    // The map takes its size from the canvas, so one map point is one pixel.
    World world{float(c.width()), float(c.height()), points(look, "flags")};
    const float H = world.h;
    // Ground, pixel by pixel, blended where two lands meet.
    for (int py = 0; py < c.height(); ++py) {
        for (int px = 0; px < c.width(); ++px) {
            // Samples the middle of the pixel, with y flipped: on a canvas 100 high, row 0 is y =
            // 99.5.
            const float x = px + 0.5f, y = H - py - 0.5f;
            float mix = 1;
            Land second = Desert;
            const Land land = world.land(x, y, mix, second);
            Rgba colour = landColour(land, x, y);
            // On the border mix is 0 and both lands weigh half, so the colours agree from either
            // side; at mix 1 only the land's own colour is left.
            if (land > Beach && mix < 1) colour = landColour(second, x, y).mix(colour, 0.5f + 0.5f * mix);
            // A band of shallows along the shore, where coast lies between -22 and 0.
            if (land == Sea && world.coast(x, y) > -22) colour = colour.mix(Rgba{96, 160, 196, 255}, 0.6f);
            c.blendPixel(px, py, colour, 1.0f);
        }
    }
    // The river, widening towards the sea.
    const std::vector<Vec2> river = riverCourse();
    for (size_t i = 1; i < river.size(); ++i) {
        // The course starts in the snow, so k grows from near 0 to near 1 downstream. The darker
        // bank stroke goes from 9 to 17 and the lighter water on top from 5 to 11.
        const float k = float(i) / river.size();
        const Vec2 a = river[i - 1], b = river[i];
        c.fillCapsule(a.x, H - a.y, b.x, H - b.y, 9 + 8 * k, Rgba{70, 130, 180, 255});
        c.fillCapsule(a.x, H - a.y, b.x, H - b.y, 5 + 6 * k, Rgba{96, 158, 204, 255});
    }
    // The marks of each land, scattered where they keep clear of the flags and the ways.
    for (int i = 0; i < 2600; ++i) {
        // Swapping the hash arguments gives x and y unrelated values for the same i; taking both
        // from one value would line the marks up.
        const float x = hash01(i, 3) * world.w, y = hash01(5, i) * world.h;
        float mix = 1;
        Land second = Desert;
        const Land land = world.land(x, y, mix, second);
        const float s = 8 + 10 * hash01(i, 9);
        if (land == Sea) {
            if (i % 5 == 0 && world.coast(x, y) < -30) wave(c, x, H - y, s);
            continue;
        }
        // Marks stay away from borders: mix below 0.5 means the next land is less than 30 farther
        // off. Beach keeps its mix of 1 and falls through to the default case, so it gets none.
        if (mix < 0.5f || !world.clear(x, y, s)) continue;
        bool nearRiver = false;
        // Every third river point is close enough for this test and saves two thirds of the work.
        for (size_t k = 0; k < river.size() && !nearRiver; k += 3)
            nearRiver = std::hypot(river[k].x - x, river[k].y - y) < s + 24;
        if (nearRiver) continue;
        const float px = x, py = H - y;
        switch (land) {
        case Desert:
            if (i % 6 == 0) dune(c, px, py, s * 1.5f);
            else if (i % 13 == 1) cactus(c, px, py, s * 0.9f);
            break;
        case Meadow:
            // The remainders of i thin out the marks, and the rarer one is tested first because
            // multiples of 9 are also multiples of 3: 27 gives a house, 30 a tree, 31 nothing.
            if (i % 9 == 0) house(c, px, py, s * 0.8f);
            else if (i % 3 == 0) tree(c, px, py, s * 0.7f, Rgba{92, 150, 64, 255});
            break;
        case Jungle: tree(c, px, py, s, i % 2 ? Rgba{44, 120, 50, 255} : Rgba{66, 140, 52, 255}); break;
        case Highland:
            if (i % 17 == 0) cave(c, px, py, s);
            else if (i % 5 == 0) mountain(c, px, py, s * 1.8f, Rgba{120, 108, 98, 255}, false);
            break;
        case Snow:
            if (i % 2 == 0) mountain(c, px, py, s * 2.2f, Rgba{150, 150, 160, 255}, true);
            break;
        default: break;
        }
    }
}

void WorldArt::drawTrail(Canvas& c, const Look& look, float shown) {
    const std::vector<Vec2> ends = [&] {
        std::vector<Vec2> v = points(look, "from");
        const std::vector<Vec2> to = points(look, "to");
        v.insert(v.end(), to.begin(), to.end());
        return v;
    }();
    // The first two points are used as start and end; with fewer there is no trail.
    if (ends.size() < 2) return;
    const std::vector<Vec2> centre = points(look, "centre");
    const Vec2 middle = centre.empty() ? Vec2{0, 0} : centre[0];
    // Map point to pixel: the picture's centre is the map point `centre`.
    const float ox = middle.x - c.width() / 2.0f, oy = middle.y - c.height() / 2.0f;
    // For a 200 by 100 canvas centred on (500, 400), that map point lands on pixel (100, 50).
    auto pixel = [&](Vec2 p) { return Vec2{p.x - ox, c.height() - (p.y - oy)}; };
    // The trail runs from flag foot to flag foot (a flag's point is the middle of its picture), in a gentle bow.
    const Vec2 a = pixel(Vec2{ends[0].x, ends[0].y - 30}), b = pixel(Vec2{ends[1].x, ends[1].y - 30});
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    // Also protects the divisions by len below.
    if (len < 1) return;
    // An odd seed bows the trail to one side, an even one to the other. The control point stands
    // off by 0.14 of the length and the curve reaches half of that: 28 and 14 pixels for a length
    // of 200.
    const float bend = (look.getInt("seed", 1) % 2 ? 1.0f : -1.0f) * 0.14f * len;
    const Vec2 control{(a.x + b.x) / 2 - (b.y - a.y) / len * bend, (a.y + b.y) / 2 + (b.x - a.x) / len * bend};
    auto along = [&](float t) {
        const float u = 1 - t;
        return Vec2{u * u * a.x + 2 * u * t * control.x + t * t * b.x, u * u * a.y + 2 * u * t * control.y + t * t * b.y};
    };
    const Rgba sand{246, 232, 190, 255}, edge{92, 60, 30, 255};
    const int dashes = std::max(2, int(len / 17));
    for (int i = 0; i < dashes; ++i) {
        const float t0 = (i + 0.2f) / dashes, t1 = (i + 0.75f) / dashes;
        // A dash appears only once `shown` passes its far end, so dashes pop up whole. The ends
        // stay free for 14 pixels: a length of 200 makes 11 dashes, of which the first and last
        // are dropped, and at shown = 0.5 four are drawn.
        if (t1 > shown || t0 * len < 14 || (1 - t1) * len < 14) continue;
        const Vec2 p = along(t0), q = along(t1);
        c.fillCapsule(p.x, p.y, q.x, q.y, 5.0f, edge);
        c.fillCapsule(p.x, p.y, q.x, q.y, 3.2f, sand);
    }
}

} // namespace assetgen
