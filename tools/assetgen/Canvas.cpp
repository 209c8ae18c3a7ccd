/*
 * Turns shapes into anti-aliased pixels by evaluating a signed distance, negative inside and
 * positive outside, at each pixel centre near the shape. The shape methods supply a bounding box
 * and a distance function in drawing coordinates; fillSdf maps between those and pixels through
 * the current transform and hands a coverage to blendPixel. Gradients and canvas-to-canvas drawing
 * skip the transform but still blend there, so opacity and brightness affect them too. Transform,
 * opacity and brightness stay in force until they are set again.
 */
#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assetgen {

namespace {

uint8_t clampByte(float v) {
    // Adding 0.5 before the cast rounds to nearest; 255 becomes 255.5 and still truncates to 255,
    // so the sum cannot wrap.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

uint32_t pack(Rgba c) {
    // Red sits in the lowest byte, so on a little-endian machine the bytes in memory run R, G, B,
    // A.
    return uint32_t(c.r) | (uint32_t(c.g) << 8) | (uint32_t(c.b) << 16) | (uint32_t(c.a) << 24);
}

Rgba unpack(uint32_t v) {
    return Rgba{uint8_t(v & 0xff), uint8_t((v >> 8) & 0xff), uint8_t((v >> 16) & 0xff), uint8_t(v >> 24)};
}

float segmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
    const float vx = x1 - x0, vy = y1 - y0;
    const float len2 = vx * vx + vy * vy;
    // t is the projection of the point on the segment, 0 at the start and 1 at the end. A
    // zero-length segment takes t = 0, which gives the distance to a point and avoids dividing by
    // zero.
    float t = len2 > 0 ? ((px - x0) * vx + (py - y0) * vy) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = px - (x0 + t * vx), ey = py - (y0 + t * vy);
    return std::sqrt(ex * ex + ey * ey);
}

} // namespace

Rgba Rgba::parse(const std::string& text, Rgba fallback) {
    if (text.size() != 7 && text.size() != 9) return fallback;
    if (text[0] != '#') return fallback;
    char* end = nullptr;
    const unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
    if (*end != '\0') return fallback;
    // The casts keep the low byte of each shift: "#ff8000" gives 0xff8000, hence 255, 128, 0 and
    // an opaque alpha.
    if (text.size() == 7) return Rgba{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 255};
    return Rgba{uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

Rgba Rgba::shade(float f) const {
    if (f <= 1.0f) return Rgba{clampByte(r * f), clampByte(g * f), clampByte(b * f), a};
    // Above 1 the excess is the share of the way to white, full at 2: a channel of 100 with f =
    // 1.35 becomes 100 + 155 * 0.35, about 154.
    const float t = std::min(f - 1.0f, 1.0f);
    return Rgba{clampByte(r + (255 - r) * t), clampByte(g + (255 - g) * t), clampByte(b + (255 - b) * t), a};
}

Rgba Rgba::withAlpha(float alpha) const {
    // Scales the alpha the colour already has, so 200 with 0.5 gives 100.
    return Rgba{r, g, b, clampByte(a * alpha)};
}

Rgba Rgba::mix(Rgba o, float t) const {
    return Rgba{clampByte(r + (o.r - r) * t), clampByte(g + (o.g - g) * t), clampByte(b + (o.b - b) * t),
                clampByte(a + (o.a - a) * t)};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), 0u) {}

void Canvas::clear(Rgba colour) {
    // Overwrites alpha as well, and ignores transform, opacity and brightness.
    std::fill(pixels_.begin(), pixels_.end(), pack(colour));
}

void Canvas::setTransform(const Transform& t) {
    transform_ = t;
    // Cached here because toLocal runs for each pixel of a shape; transform_ must not change
    // without these two.
    cos_ = std::cos(t.angle);
    sin_ = std::sin(t.angle);
}

Vec2 Canvas::toLocal(float px, float py) const {
    // Exact inverse of toPixel, undoing its steps in reverse order: translation, rotation, then
    // scale. The scale must not be zero.
    const Transform& t = transform_;
    const float x = px - t.dx - t.cx, y = py - t.dy - t.cy;
    return Vec2{(x * cos_ + y * sin_) / t.scale + t.cx, (-x * sin_ + y * cos_) / t.scale + t.cy};
}

Vec2 Canvas::toPixel(float x, float y) const {
    const Transform& t = transform_;
    // With pivot 10, scale 2, no rotation and dx 5, x = 12 lands on 4 + 10 + 5 = 19.
    const float lx = (x - t.cx) * t.scale, ly = (y - t.cy) * t.scale;
    return Vec2{lx * cos_ - ly * sin_ + t.cx + t.dx, lx * sin_ + ly * cos_ + t.cy + t.dy};
}

void Canvas::blendPixel(int x, int y, Rgba colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Rgba c = colour;
    if (brightness_ != 1.0f) c = c.shade(brightness_);
    const float sa = (c.a / 255.0f) * std::clamp(coverage, 0.0f, 1.0f) * opacity_;
    if (sa <= 0.0f) return;
    uint32_t& dst = pixels_[static_cast<size_t>(y) * width_ + x];
    const Rgba d = unpack(dst);
    const float da = d.a / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    if (oa <= 0.0f) return;
    // Source-over for straight alpha: colours are weighted by their alphas and divided by the
    // resulting alpha. Half-covered white over a transparent pixel thus stays white at half alpha
    // instead of darkening.
    auto channel = [&](uint8_t s, uint8_t dd) { return clampByte((s * sa + dd * da * (1.0f - sa)) / oa); };
    dst = pack(Rgba{channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), clampByte(oa * 255.0f)});
}

template <class Sdf> void Canvas::fillSdf(float minX, float minY, float maxX, float maxY, Rgba colour, Sdf sdf) {
    // Bounding box in pixels of the transformed local box.
    const Vec2 corners[4] = {toPixel(minX, minY), toPixel(maxX, minY), toPixel(minX, maxY), toPixel(maxX, maxY)};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const auto& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The two-pixel margin leaves room for the soft edge. Clamping to the canvas makes the loops
    // empty for a shape wholly outside it.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 2);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 2);
    const int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 2);
    const int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 2);
    const float pixelSize = 1.0f / std::max(transform_.scale, 0.01f);
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) {
            const Vec2 p = toLocal(x + 0.5f, y + 0.5f);
            // Distances come in drawing units; dividing by the size of a pixel in those units
            // keeps the soft edge one pixel wide at any scale from 0.01 up.
            const float d = sdf(p.x, p.y) / pixelSize;
            if (d >= 0.5f) continue;
            // Coverage falls from 1 at half a pixel inside, through 0.5 on the edge, to 0 at half
            // a pixel outside.
            blendPixel(x, y, colour, 0.5f - d);
        }
    }
}

void Canvas::fillCircle(float x, float y, float r, Rgba colour) {
    fillSdf(x - r, y - r, x + r, y + r, colour,
            [=](float px, float py) { return std::sqrt((px - x) * (px - x) + (py - y) * (py - y)) - r; });
}

void Canvas::strokeCircle(float x, float y, float r, float w, Rgba colour) {
    // The stroke straddles the radius: r = 10 and w = 4 paint from 8 to 12.
    const float o = r + w / 2;
    fillSdf(x - o, y - o, x + o, y + o, colour, [=](float px, float py) {
        return std::fabs(std::sqrt((px - x) * (px - x) + (py - y) * (py - y)) - r) - w / 2;
    });
}

void Canvas::fillEllipse(float x, float y, float rx, float ry, Rgba colour) {
    if (rx <= 0 || ry <= 0) return;
    // An approximate distance: the normalised radius scaled by the smaller half-axis. It is zero
    // exactly on the edge, but grows more slowly along the longer axis, so the edge is softer
    // there.
    const float m = std::min(rx, ry);
    fillSdf(x - rx, y - ry, x + rx, y + ry, colour, [=](float px, float py) {
        const float nx = (px - x) / rx, ny = (py - y) / ry;
        return (std::sqrt(nx * nx + ny * ny) - 1.0f) * m;
    });
}

void Canvas::fillRoundRect(float x, float y, float w, float h, float radius, Rgba colour) {
    // The radius is capped at half the shorter side; 20 x 10 with radius 8 uses 5, which gives
    // fully round ends.
    const float r = std::min({radius, w / 2, h / 2});
    const float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - r, hy = h / 2 - r;
    fillSdf(x, y, x + w, y + h, colour, [=](float px, float py) {
        const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

void Canvas::strokeRoundRect(float x, float y, float w, float h, float radius, float sw, Rgba colour) {
    const float r = std::min({radius, w / 2, h / 2});
    const float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - r, hy = h / 2 - r;
    fillSdf(x - sw, y - sw, x + w + sw, y + h + sw, colour, [=](float px, float py) {
        const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
        // The border lies inside the rectangle, unlike strokeCircle's: with sw = 4, d = 0 and d =
        // -4 are its two edges and d = -2 its middle.
        return std::fabs(d + sw / 2) - sw / 2;
    });
}

void Canvas::fillCapsule(float x0, float y0, float x1, float y1, float r, Rgba colour) {
    fillSdf(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r, colour,
            [=](float px, float py) { return segmentDistance(px, py, x0, y0, x1, y1) - r; });
}

void Canvas::fillPolygon(const std::vector<Vec2>& pts, Rgba colour) {
    if (pts.size() < 3) return;
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const auto& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    fillSdf(minX, minY, maxX, maxY, colour, [&pts](float px, float py) {
        float d = 1e9f;
        bool inside = false;
        // j trails i and starts at the last point, which closes the outline. Each crossing of a
        // ray to the right flips `inside`, so concave shapes work in either winding. The y test
        // skips horizontal edges, whose division would be by zero.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            d = std::min(d, segmentDistance(px, py, pts[j].x, pts[j].y, pts[i].x, pts[i].y));
            if ((pts[i].y > py) != (pts[j].y > py) &&
                px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                inside = !inside;
        }
        return inside ? -d : d;
    });
}

void Canvas::fillGradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
    for (int j = 0; j < h; ++j) {
        // The first row is exactly `top` and the last exactly `bottom`; a single row takes `top`.
        const Rgba c = top.mix(bottom, h > 1 ? float(j) / float(h - 1) : 0.0f);
        for (int i = 0; i < w; ++i)
            blendPixel(x + i, y + j, c, 1.0f);
    }
}

void Canvas::draw(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.height_; ++j) {
        for (int i = 0; i < src.width_; ++i) {
            const Rgba c = unpack(src.pixels_[static_cast<size_t>(j) * src.width_ + i]);
            // The source's own alpha does the blending, and this canvas's opacity and brightness
            // apply on top.
            if (c.a) blendPixel(x + i, y + j, c, 1.0f);
        }
    }
}

void Canvas::copy(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.height_; ++j) {
        const int ty = y + j;
        if (ty < 0 || ty >= height_) continue;
        for (int i = 0; i < src.width_; ++i) {
            const int tx = x + i;
            if (tx < 0 || tx >= width_) continue;
            // Alpha is replaced too, so transparent source pixels erase what was here.
            pixels_[static_cast<size_t>(ty) * width_ + tx] = src.pixels_[static_cast<size_t>(j) * src.width_ + i];
        }
    }
}

} // namespace assetgen
