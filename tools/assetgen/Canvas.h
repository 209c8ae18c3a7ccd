#pragma once
// A straight-alpha RGBA picture with anti-aliased shape drawing, used for every generated image.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    static Rgba parse(const std::string& text, Rgba fallback); // "#rrggbb" or "#rrggbbaa"
    Rgba shade(float factor) const;                            // <1 darker, >1 lighter
    Rgba withAlpha(float alpha) const;
    Rgba mix(Rgba other, float t) const;
};

struct Vec2 {
    float x = 0, y = 0;
};

// Maps drawing coordinates to pixels: scale and rotate about a pivot, then translate.
struct Transform {
    float cx = 0, cy = 0;       // pivot in drawing coordinates
    float scale = 1, angle = 0; // angle in radians, clockwise on screen
    float dx = 0, dy = 0;       // translation after that
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; } // bytes R,G,B,A per pixel
    std::vector<uint32_t>& pixels() { return pixels_; }

    void setTransform(const Transform& t);
    const Transform& transform() const { return transform_; }
    void setOpacity(float opacity) { opacity_ = opacity; }
    void setBrightness(float brightness) { brightness_ = brightness; }

    void clear(Rgba colour);
    void fillCircle(float x, float y, float r, Rgba colour);
    void strokeCircle(float x, float y, float r, float width, Rgba colour);
    void fillEllipse(float x, float y, float rx, float ry, Rgba colour);
    void fillRoundRect(float x, float y, float w, float h, float radius, Rgba colour);
    void strokeRoundRect(float x, float y, float w, float h, float radius, float width, Rgba colour);
    void fillCapsule(float x0, float y0, float x1, float y1, float r, Rgba colour); // thick line, round ends
    void fillPolygon(const std::vector<Vec2>& points, Rgba colour);
    // Vertical gradient over the rectangle, no transform (backgrounds).
    void fillGradient(int x, int y, int w, int h, Rgba top, Rgba bottom);
    void blendPixel(int x, int y, Rgba colour, float coverage);
    // Copies `src` with its top-left corner at (x, y), blending over.
    void draw(const Canvas& src, int x, int y);
    // Copies the raw pixels of `src` (no blending).
    void copy(const Canvas& src, int x, int y);

private:
    template <class Sdf> void fillSdf(float minX, float minY, float maxX, float maxY, Rgba colour, Sdf sdf);
    Vec2 toLocal(float px, float py) const;
    Vec2 toPixel(float x, float y) const;

    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    Transform transform_;
    float cos_ = 1.0f, sin_ = 0.0f; // of transform_.angle
    float opacity_ = 1.0f;
    float brightness_ = 1.0f;
};

} // namespace assetgen
