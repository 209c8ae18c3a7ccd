/*
 * Paints a level's map, its roads alone, or the cave mouths at the ends of its routes, depending
 * on the shape attribute. The routes are read from a plist file and turned into picture points
 * with y running down, and the painters then work on those points. Painting happens at one fixed
 * map size, and other canvas sizes get a shrunken copy. Later fills cover earlier ones, so ground
 * comes before roads, and caves are drawn before holes are cleared in them. Scattered details come
 * from a hash of level and index, so the same input gives the same picture.
 */
#include "tools/assetgen/MapPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/assets/Plist.h"

namespace assetgen {

namespace {

constexpr int kMapWidth = 1200;
constexpr int kMapHeight = 1000;
constexpr float kRoadHalfWidth = 26.0f;
// The edge lies inside the half width: a road is 52 pixels across, of which the middle 42 show the
// surface colour.
constexpr float kRoadEdge = 5.0f;

struct RegionColours {
    const char* name;
    Rgba top, bottom, road, roadEdge, decor, decorDark;
};

// The first row also serves region names that are not in the table, so its position matters.
constexpr RegionColours kRegions[] = {
    {"desert",
     {232, 204, 140, 255},
     {214, 178, 112, 255},
     {196, 158, 104, 255},
     {160, 120, 72, 255},
     {190, 150, 90, 255},
     {120, 96, 70, 255}},
    {"jungle",
     {110, 150, 70, 255},
     {74, 118, 52, 255},
     {150, 112, 70, 255},
     {104, 76, 44, 255},
     {40, 100, 40, 255},
     {24, 64, 28, 255}},
    {"underground",
     {96, 84, 80, 255},
     {64, 56, 56, 255},
     {140, 124, 108, 255},
     {90, 78, 70, 255},
     {120, 110, 104, 255},
     {60, 160, 170, 255}},
};

const RegionColours& regionColours(const std::string& name) {
    for (const auto& r : kRegions)
        if (name == r.name) return r;
    return kRegions[0];
}

// Mixes two integers into a repeatable fraction from 0 to 1. It relies on unsigned wrap-around,
// and swapping the arguments gives a different value. The top end can be reached, because the
// largest hashes round up when converted to float.
float hash01(int a, int b) {
    uint32_t h = static_cast<uint32_t>(a) * 2246822519u + static_cast<uint32_t>(b) * 3266489917u + 374761393u;
    h = (h ^ (h >> 15)) * 2246822519u;
    h = (h ^ (h >> 13)) * 3266489917u;
    return float(h ^ (h >> 16)) / 4294967296.0f;
}

// Shortest distance from a point to any road segment. For a segment from (0, 0) to (100, 0) and
// the point (130, 40), t is 1.3, is clamped to 1, and the distance to that end is 50. Without
// paths the huge start value comes back, so everything counts as far from a road.
float distanceToPaths(const std::vector<MapPainter::Path>& paths, float x, float y) {
    float best = 1e9f;
    for (const auto& path : paths) {
        for (size_t i = 1; i < path.size(); ++i) {
            const Vec2 a = path[i - 1], b = path[i];
            const float vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
            // A segment whose two points coincide has no direction; t = 0 measures to that point
            // and avoids dividing by zero.
            float t = len2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / len2 : 0.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            best = std::min(best, std::hypot(x - (a.x + t * vx), y - (a.y + t * vy)));
        }
    }
    return best;
}

} // namespace

std::string MapPainter::routeFile(int level) {
    return "level" + std::to_string(level) + "_paths.plist";
}

// An empty result is the sign of failure, with the reason in `error` if the caller passed one.
std::vector<MapPainter::Path> MapPainter::loadPaths(int level, std::string* error) const {
    std::vector<Path> out;
    const std::string file = dataDir_ + "/" + routeFile(level);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "missing route file " + file;
        return out;
    }
    std::stringstream text;
    text << in.rdbuf();
    engine::Value root;
    std::string parseError;
    if (!engine::plist::parse(text.str(), root, &parseError)) {
        if (error) *error = file + ": " + parseError;
        return out;
    }
    // Routes up to level 12 use other coordinates and are stretched to the map here. The point
    // (100, 200) becomes (115, 290), which lands on picture row 710 after the flip below. Higher
    // levels are only flipped.
    const bool scaled = level <= 12;
    const float mapHeight = float(kMapHeight);
    for (const auto& road :
         root.asValueMap().count("paths") ? root.asValueMap().at("paths").asValueVector() : engine::ValueVector{}) {
        // Paths are nested one list deeper than the roads; they are flattened into a single list
        // here. A file without a "paths" key gives an empty loop and ends in the error below.
        for (const auto& path : road.asValueVector()) {
            Path points;
            for (const auto& point : path.asValueVector()) {
                const auto& p = point.asValueMap();
                const auto xi = p.find("x"), yi = p.find("y");
                // A point without both coordinates is dropped, and its neighbours become directly
                // joined.
                if (xi == p.end() || yi == p.end()) continue;
                float x = xi->second.asFloat(), y = yi->second.asFloat();
                if (scaled) {
                    x = static_cast<float>(double(x) * 1.15);
                    y = static_cast<float>(double(y) * 1.2 + 50.0);
                }
                points.push_back(Vec2{x, mapHeight - y}); // picture rows run downwards
            }
            // One point makes no segment. drawCaves also depends on this test, since it takes the
            // front and back of each path.
            if (points.size() >= 2) out.push_back(std::move(points));
        }
    }
    if (out.empty() && error) *error = file + ": no usable paths";
    return out;
}

// Returns false only for an unknown shape, before anything is painted. A missing or unusable route
// file gives a warning and still counts as success.
bool MapPainter::draw(Canvas& canvas, const Look& look) const {
    const std::string shape = look.get("shape");
    if (shape != "map" && shape != "roadmask" && shape != "cave") return false;
    // Route points are points of the 1200 x 1000 map; a picture of another size (a thumbnail) is drawn at
    // map size and scaled down.
    if (canvas.width() != kMapWidth || canvas.height() != kMapHeight) {
        Canvas full(kMapWidth, kMapHeight);
        // `full` has exactly the map size, so this call goes no deeper than one level.
        if (!draw(full, look)) return false;
        downscale(full, canvas);
        return true;
    }
    const int level = look.getInt("level", 0);
    const std::string region = look.get("region", "desert");
    std::string error;
    const auto paths = loadPaths(level, &error);
    if (paths.empty())
        std::fprintf(stderr, "assetgen: warning: %s (drawing level %d without roads)\n", error.c_str(), level);
    if (shape == "map") {
        drawGround(canvas, region, paths, level);
        drawRoads(canvas, paths, region, false);
    } else if (shape == "roadmask") {
        drawRoads(canvas, paths, region, true);
    } else {
        // The caves must be painted first, because clearing works by lowering the alpha of pixels
        // already there.
        drawCaves(canvas, paths);
        clearAround(canvas, look.get("clear"));
    }
    return true;
}

// `points` is "x,y x,y ...", map points (y up): the overlay is made clear around each (wave flags and the
// exit marker stand under it).
void MapPainter::clearAround(Canvas& c, const std::string& points) {
    // Pixels are fully clear up to 38 from the point and untouched from 44 on. In between they
    // fade: at distance 41 half of the alpha is kept.
    constexpr float kClearRadius = 44.0f;
    constexpr float kSoftEdge = 6.0f;
    std::istringstream in(points);
    std::string point;
    while (in >> point) {
        const size_t comma = point.find(',');
        // An entry without a comma is skipped and the rest are still handled.
        if (comma == std::string::npos) continue;
        const float px = float(std::atof(point.substr(0, comma).c_str()));
        const float py = float(kMapHeight) - float(std::atof(point.substr(comma + 1).c_str()));
        // The box is cut to the canvas, so a point near the border never writes outside the pixel
        // array; one far outside gives an empty loop.
        const int x0 = std::max(0, int(px - kClearRadius)), x1 = std::min(c.width() - 1, int(px + kClearRadius));
        const int y0 = std::max(0, int(py - kClearRadius)), y1 = std::min(c.height() - 1, int(py + kClearRadius));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const float d = std::hypot(float(x) + 0.5f - px, float(y) + 0.5f - py);
                const float keep = std::clamp((d - (kClearRadius - kSoftEdge)) / kSoftEdge, 0.0f, 1.0f);
                uint32_t& pixel = c.pixels()[size_t(y) * size_t(c.width()) + size_t(x)];
                const uint32_t alpha = uint32_t(float(pixel >> 24) * keep + 0.5f);
                // Only the top byte, the alpha, changes. As it is multiplied, overlapping circles
                // clear further and do not restore each other.
                pixel = (pixel & 0x00ffffffu) | (alpha << 24);
            }
        }
    }
}

void MapPainter::downscale(const Canvas& from, Canvas& to) {
    // Area average over each target pixel's box, weighting colour by alpha.
    const float fx = float(from.width()) / to.width(), fy = float(from.height()) / to.height();
    for (int y = 0; y < to.height(); ++y) {
        for (int x = 0; x < to.width(); ++x) {
            // When shrinking, a box ends where the next begins: from 1200 to 300 wide, target
            // column 2 averages source columns 8 to 11. The max keeps at least one source pixel in
            // the box when the target is larger than the source.
            const int x0 = int(x * fx), x1 = std::max(x0 + 1, int((x + 1) * fx));
            const int y0 = int(y * fy), y1 = std::max(y0 + 1, int((y + 1) * fy));
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = y0; j < y1; ++j) {
                for (int i = x0; i < x1; ++i) {
                    const uint32_t v = from.pixels()[size_t(j) * from.width() + i];
                    const float pa = float(v >> 24);
                    // Weighting by alpha keeps the hidden colour of clear pixels from tinting the
                    // edges.
                    r += float(v & 0xff) * pa;
                    g += float((v >> 8) & 0xff) * pa;
                    b += float((v >> 16) & 0xff) * pa;
                    a += pa;
                }
            }
            const float n = float((x1 - x0) * (y1 - y0));
            uint32_t out = 0;
            // Colour is divided by the alpha sum but alpha by the pixel count. One opaque red
            // pixel among four gives full red with alpha 64. A box that is wholly clear stays 0,
            // which also avoids a division by zero.
            if (a > 0) {
                out = uint32_t(std::lround(r / a)) | (uint32_t(std::lround(g / a)) << 8) |
                      (uint32_t(std::lround(b / a)) << 16) | (uint32_t(std::lround(a / n)) << 24);
            }
            to.pixels()[size_t(y) * to.width() + x] = out;
        }
    }
}

void MapPainter::drawGround(Canvas& c, const std::string& region, const std::vector<Path>& paths, int level) const {
    const RegionColours& rc = regionColours(region);
    c.fillGradient(0, 0, c.width(), c.height(), rc.top, rc.bottom);
    // Patches of lighter and darker ground.
    for (int i = 0; i < 40; ++i) {
        // Positions depend on the level, but the sizes below use only the index, so patch sizes
        // repeat from level to level.
        const float x = hash01(level, i) * c.width(), y = hash01(i, level + 7) * c.height();
        c.fillEllipse(x, y, 40 + 80 * hash01(i, 3), 20 + 40 * hash01(i, 5),
                      (i % 2 ? rc.top.shade(1.08f) : rc.bottom.shade(0.93f)).withAlpha(0.6f));
    }
    // Decorations away from the roads: dunes and rocks, trees, or stalagmites and crystals.
    for (int i = 0; i < 140; ++i) {
        const float x = hash01(i, level * 31 + 1) * c.width(), y = hash01(level * 17 + 3, i) * c.height();
        // Keeps centres at least 56 pixels from the middle of a road, 30 beyond its edge. Wide
        // shapes can still reach in, and the roads painted afterwards cover them. A rejected spot
        // is not replaced, so maps with many roads get fewer decorations.
        if (distanceToPaths(paths, x, y) < kRoadHalfWidth + 30) continue;
        // The base size runs from 8 to 24 pixels, and the shapes below are multiples of it.
        const float s = 8 + 16 * hash01(i, 11);
        if (region == "jungle") {
            // Painted from back to front: an offset shadow, the dark crown, then a smaller lighter
            // circle shifted up and left.
            c.fillCircle(x + 3, y + 4, s * 1.3f, Rgba{0, 0, 0, 60});
            c.fillCircle(x, y, s * 1.3f, rc.decorDark);
            c.fillCircle(x - s * 0.3f, y - s * 0.3f, s * 0.9f, rc.decor);
        } else if (region == "underground") {
            c.fillPolygon({{x - s * 0.6f, y + s}, {x + s * 0.6f, y + s}, {x, y - s * 1.2f}}, rc.decor.shade(0.8f));
            if (i % 5 == 0)
                c.fillPolygon({{x + s, y + s * 0.5f}, {x + s * 1.3f, y - s * 0.4f}, {x + s * 1.6f, y + s * 0.5f}},
                              rc.decorDark);
        } else {
            // Reached for the desert and for unknown regions, which matches the fallback in
            // regionColours. One in three is a dark rock, the others are flat translucent dunes.
            if (i % 3 == 0)
                c.fillEllipse(x, y, s * 1.2f, s * 0.8f, rc.decorDark);
            else
                c.fillEllipse(x, y, s * 2.5f, s * 0.6f, rc.decor.withAlpha(0.7f));
        }
    }
}

void MapPainter::drawRoads(Canvas& c, const std::vector<Path>& paths, const std::string& region, bool mask) const {
    const RegionColours& rc = regionColours(region);
    // The edges of all paths are painted before any surface. Where roads cross or join, the
    // surface then covers the edges; finishing one path at a time would leave border lines across
    // the junction.
    for (const auto& path : paths)
        for (size_t i = 1; i < path.size(); ++i)
            c.fillCapsule(path[i - 1].x, path[i - 1].y, path[i].x, path[i].y, kRoadHalfWidth, rc.roadEdge);
    for (const auto& path : paths)
        for (size_t i = 1; i < path.size(); ++i)
            c.fillCapsule(path[i - 1].x, path[i - 1].y, path[i].x, path[i].y, kRoadHalfWidth - kRoadEdge, rc.road);
    // The mask has the same outline and colours as the map's roads and lacks only the ruts.
    if (mask) return;
    // Wheel ruts along the middle of each road.
    for (const auto& path : paths)
        for (size_t i = 1; i < path.size(); ++i)
            c.fillCapsule(path[i - 1].x, path[i - 1].y, path[i].x, path[i].y, 1.5f, rc.road.shade(0.9f));
}

void MapPainter::drawCaves(Canvas& c, const std::vector<Path>& paths) const {
    std::vector<Vec2> mouths;
    for (const auto& path : paths) {
        for (const Vec2 end : {path.front(), path.back()}) {
            // Routes may begin or end outside the picture, so the mouth is pulled to at least 30
            // pixels inside: an end at x = -40 moves to 30.
            const Vec2 p{std::clamp(end.x, 30.0f, c.width() - 30.0f), std::clamp(end.y, 30.0f, c.height() - 30.0f)};
            bool near = false;
            for (const auto& m : mouths)
                near = near || std::hypot(m.x - p.x, m.y - p.y) < 90;
            // Ends closer than 90 pixels to a mouth already kept share it. The first one found
            // sets the position, so the order of the paths matters.
            if (!near) mouths.push_back(p);
        }
    }
    const Rgba rock{88, 76, 70, 255};
    for (const auto& m : mouths) {
        // The shadow goes down first so that the stones lie on top of it.
        c.fillCircle(m.x, m.y, 60, Rgba{0, 0, 0, 70});
        for (int i = 0; i < 9; ++i) {
            // The angle runs from pi to two pi. With y pointing down the sine is negative there,
            // so nine stones form an arch over the mouth: the first at the left, the fifth 45
            // pixels above the centre, the last at the right.
            const float a = 3.14159265f * (1.0f + i / 8.0f);
            c.fillCircle(m.x + std::cos(a) * 55, m.y + std::sin(a) * 45, 16, rock.shade(0.8f + 0.05f * (i % 3)));
        }
    }
}

} // namespace assetgen
