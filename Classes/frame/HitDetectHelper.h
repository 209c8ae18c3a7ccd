#pragma once
// Pixel-exact hit test: is a touch on a visible pixel of a node, not merely inside its rectangle?
// With a renderer the node is drawn alone into a shared one-pixel render texture, placed so that the
// touched point lands on that pixel, and the pixel is read back by a custom command queued after it.
// With no renderer at all (logic runs and tests) a sprite answers from its own picture's pixels.
#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class RenderTexture;
class Touch;
} // namespace engine

class HitDetectHelper {
public:
    // Reads one pixel of the target being drawn when the renderer reaches it.
    class HitDetectHelperNode : public engine::Node {
    public:
        static HitDetectHelperNode* create(const engine::Vec2& pixelPoint);
        void reset();
        void readPixel();
        // The channel (0 red, 1 green, 2 blue, 3 alpha) of the pixel read; 0 for any other index.
        uint8_t getPixelValue(int index) const;

        void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

        virtual bool getPixelRead() const { return _pixelRead; }
        virtual void setPixelRead(bool read) { _pixelRead = read; }
        virtual const engine::Vec2& getPixelPoint() const { return _pixelPoint; }
        virtual void setPixelPoint(const engine::Vec2& point) { _pixelPoint = point; }

    private:
        HitDetectHelperNode() = default;
        bool initAt(const engine::Vec2& pixelPoint);
        uint8_t _pixelBuffer[4] = {0, 0, 0, 0};
        bool _pixelRead = false;
        engine::Vec2 _pixelPoint;
    };

    // Inside the rectangle widened by the margins; with a positive margin that is enough, else the pixel decides.
    static bool hitTest(engine::Node* node, const engine::Touch* touch, float marginWidth, float marginHeight);
    // The node's own rectangle from (0, 0) to its content size plus the margins, edges included.
    static bool hitTestJustBounds(engine::Node* node, const engine::Touch* touch, float marginWidth,
                                  float marginHeight);
    // True when the node's own pixel under the touch has any non-zero channel.
    static bool hitTestJustPixels(engine::Node* node, const engine::Touch* touch);

private:
    static bool drawnPixelAt(engine::Node* node, const engine::Vec2& point);
    static bool imagePixelAt(engine::Node* node, const engine::Vec2& point);

    static engine::RenderTexture* _sharedRenderTexture;
    static HitDetectHelperNode* _helperNode;
};
