#pragma once
// An offscreen picture to draw nodes into and read back: begin(), clear(), drawNode(...) (or any drawing
// queued into the renderer, custom commands included), end(). The drawing runs at end(), into a target
// texture of the director's renderer (window or offscreen); the pixels are then read back and kept.
// Coordinates inside are points with y up and (0,0) the lower-left pixel. With no renderer it cannot draw:
// begin() returns false (logged once) and every pixel reads transparent.
#include <cstdint>
#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    // Whether the director has a renderer this can draw with.
    static bool canDraw();

    bool begin();
    // Fills the whole picture; components in 0..1.
    void clear(float r, float g, float b, float a);
    // Queues `node` and its subtree, placed by its own transform in this picture's space.
    void drawNode(Node* node);
    void addCustomCommand(std::function<void()> fn);
    void end();
    bool isDrawing() const { return drawing_; }

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // A pixel read back at the last end(); x from the left, y from the top. Transparent when nothing was drawn.
    Color4B readPixel(int x, int y) const;
    // A copy of the read-back picture (RGBA32, the caller frees it), or null.
    SDL_Surface* newImage() const;
    bool saveToFile(const std::string& path) const;
    // A sprite showing the picture read back at the last end() (updated at every end()); drawn by this node.
    Sprite* getSprite();

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    RenderTexture() = default;
    bool ensureTarget();
    void releaseTarget();

    int width_ = 0, height_ = 0;
    SDL_Texture* target_ = nullptr;
    uint64_t targetSerial_ = 0; // the renderer that made target_
    SDL_Surface* pixels_ = nullptr;
    bool drawing_ = false;
    RefPtr<Sprite> sprite_;
};

} // namespace engine
