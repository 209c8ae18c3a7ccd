#pragma once
// Draw-command queue filled by Node::visit and executed in drawing order. The concrete SDL renderer
// (window or offscreen) derives from this; with no renderer at all the director skips drawing.
// All geometry is in design points with y up; the renderer maps it to window pixels.
#include <functional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Texture2D;

// A textured quad: the picture `source` (texture pixels, origin top left) drawn over the node-space
// rectangle (0,0)-(size) transformed by `transform`.
struct SpriteCommand {
    const Texture2D* texture = nullptr;
    Rect source;
    Size size;
    AffineTransform transform;
    Color4B color{255, 255, 255, 255}; // tint and opacity
    bool flipX = false;
    bool flipY = false;
    // The picture is stored turned 90 degrees clockwise: `source` is the region as it lies in the texture
    // (its width is the picture's height).
    bool rotated = false;
    // Every pixel of `source` is opaque: drawn at full opacity it needs no blending.
    bool opaque = false;
};

// A corner of a textured triangle: position in node space, texture coordinate in texture pixels.
struct TexturedVertex {
    Vec2 position;
    Vec2 texCoord;
};

// Textured triangles (radial progress and other shapes a quad cannot draw), in node space.
struct TrianglesCommand {
    const Texture2D* texture = nullptr;
    std::vector<TexturedVertex> vertices;
    std::vector<int> indices; // three per triangle
    AffineTransform transform;
    Color4B color{255, 255, 255, 255};
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame: clears the queue and the target.
    virtual void beginFrame() = 0;
    // Runs every queued command in order and presents the frame.
    virtual void endFrame() = 0;
    // Queues a callback run in order with the drawing commands.
    virtual void addCustomCommand(std::function<void()> fn) = 0;
    virtual void drawSprite(const SpriteCommand& command) = 0;
    // A filled rectangle (0,0)-(size) in node space.
    virtual void drawRect(const AffineTransform& transform, const Size& size, const Color4B& color) = 0;
    // Clipping to an axis-aligned rectangle in design points (world space); nests.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
    // Textured triangles; renderers that cannot draw them ignore them.
    virtual void drawTriangles(const TrianglesCommand& command) { (void)command; }
};

} // namespace engine
