/*
 * Answers hit tests in stages: the cheap rectangle check comes first, and the pixel check follows
 * only when no margin is positive. The pixel check either draws the node offscreen or works out
 * the picture pixel by arithmetic, which is also the fallback when the render target cannot be
 * started. Drawing overwrites the node's pose for a moment and uses one texture and one read-back
 * node shared between calls, so two tests must not overlap.
 */
#include "frame/HitDetectHelper.h"

#include <cmath>
#include <new>

#include "engine/assets/SpriteFrame.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

engine::RenderTexture* HitDetectHelper::_sharedRenderTexture = nullptr;
HitDetectHelper::HitDetectHelperNode* HitDetectHelper::_helperNode = nullptr;

// --- read-back node ---

HitDetectHelper::HitDetectHelperNode* HitDetectHelper::HitDetectHelperNode::create(const engine::Vec2& pixelPoint) {
    return engine::autoreleased(new (std::nothrow) HitDetectHelperNode(), &HitDetectHelperNode::initAt, pixelPoint);
}

bool HitDetectHelper::HitDetectHelperNode::initAt(const engine::Vec2& pixelPoint) {
    _pixelPoint = pixelPoint;
    reset();
    return init();
}

void HitDetectHelper::HitDetectHelperNode::reset() {
    _pixelRead = false;
    for (uint8_t& byte : _pixelBuffer)
        byte = 0;
}

void HitDetectHelper::HitDetectHelperNode::readPixel() {
    // With no current renderer the bytes stay at the zeros set by reset, which drawnPixelAt takes
    // as a miss.
    _pixelRead = true;
    engine::SdlRenderer* renderer = engine::SdlRenderer::current();
    if (!renderer) return;
    const engine::Color4B pixel = renderer->readPixel(static_cast<int>(_pixelPoint.x), static_cast<int>(_pixelPoint.y));
    _pixelBuffer[0] = pixel.r;
    _pixelBuffer[1] = pixel.g;
    _pixelBuffer[2] = pixel.b;
    _pixelBuffer[3] = pixel.a;
}

uint8_t HitDetectHelper::HitDetectHelperNode::getPixelValue(int index) const {
    if (!_pixelRead) engine::Log::error("Pixel not read yet.");
    if (index < 0 || index > 3) {
        engine::Log::error("Out of bounds.");
        return 0;
    }
    return _pixelBuffer[index];
}

void HitDetectHelper::HitDetectHelperNode::draw(engine::Renderer& renderer, const engine::AffineTransform&) {
    // Drawing only queues the read, so it sees what the commands queued before it have drawn.
    renderer.addCustomCommand([this] { readPixel(); });
}

// --- tests ---

bool HitDetectHelper::hitTest(engine::Node* node, const engine::Touch* touch, float marginWidth, float marginHeight) {
    if (!hitTestJustBounds(node, touch, marginWidth, marginHeight)) return false;
    if (marginWidth > 0 || marginHeight > 0) return true;
    return hitTestJustPixels(node, touch);
}

bool HitDetectHelper::hitTestJustBounds(engine::Node* node, const engine::Touch* touch, float marginWidth,
                                        float marginHeight) {
    if (!node || !touch) return false;
    const engine::Vec2 p = node->convertTouchToNodeSpace(touch);
    const engine::Size& size = node->getContentSize();
    // Margins extend the right and top edges only: with width 100 and margin 10, x = 110 passes
    // and x = -1 does not.
    return p.x >= 0 && p.y >= 0 && p.x <= size.width + marginWidth && p.y <= size.height + marginHeight;
}

bool HitDetectHelper::hitTestJustPixels(engine::Node* node, const engine::Touch* touch) {
    if (!node || !touch) return false;
    const engine::Vec2 p = node->convertTouchToNodeSpace(touch);
    if (engine::RenderTexture::canDraw()) return drawnPixelAt(node, p);
    return imagePixelAt(node, p);
}

bool HitDetectHelper::drawnPixelAt(engine::Node* node, const engine::Vec2& p) {
    if (!_sharedRenderTexture) {
        _sharedRenderTexture = engine::RenderTexture::create(1, 1);
        _sharedRenderTexture->retain();
    }
    if (!_helperNode) {
        _helperNode = HitDetectHelperNode::create(engine::Vec2(0, 0));
        // The node comes autoreleased, so without this retain the static pointer would dangle once
        // the pool is emptied.
        _helperNode->retain();
    } else {
        _helperNode->reset();
    }
    if (!_sharedRenderTexture->begin()) return imagePixelAt(node, p);
    // Starting from zero means that a non-zero channel read later was put there by the node.
    _sharedRenderTexture->clear(0, 0, 0, 0);

    // The whole pose is saved because the node is a live one and must look unchanged afterwards.
    const engine::Vec2 position = node->getPosition();
    const engine::Vec2 anchor = node->getAnchorPoint();
    const float rotationX = node->getRotationSkewX(), rotationY = node->getRotationSkewY();
    const float skewX = node->getSkewX(), skewY = node->getSkewY();
    const float scaleX = node->getScaleX(), scaleY = node->getScaleY();

    // The node drawn upright at scale 1 with its point p on the texture's one pixel.
    node->setAnchorPoint(engine::Vec2(0, 0));
    // For p = (12, 30) the node goes to (-12, -30), which puts the touched point at (0, 0), the
    // pixel the helper reads.
    node->setPosition(engine::Vec2(0, 0) - p);
    node->setRotationSkewX(0);
    node->setRotationSkewY(0);
    node->setSkewX(0);
    node->setSkewY(0);
    node->setScale(1, 1);
    _sharedRenderTexture->drawNode(node);
    // The helper has to come after the node, or it would read the cleared pixel.
    _sharedRenderTexture->drawNode(_helperNode);

    node->setAnchorPoint(anchor);
    node->setPosition(position);
    node->setRotationSkewX(rotationX);
    node->setRotationSkewY(rotationY);
    node->setSkewX(skewX);
    node->setSkewY(skewY);
    node->setScale(scaleX, scaleY);

    _sharedRenderTexture->end();
    for (int channel = 0; channel < 4; ++channel)
        if (_helperNode->getPixelValue(channel) != 0) return true;
    return false;
}

bool HitDetectHelper::imagePixelAt(engine::Node* node, const engine::Vec2& point) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite || !sprite->isVisible() || sprite->getDisplayedOpacity() == 0) return false;
    const engine::SpriteFrame* frame = sprite->getSpriteFrame();
    if (!frame || !frame->getTexture()) return false;

    const engine::Size& original = frame->getOriginalSize();
    const engine::Rect& rect = frame->getRect();
    engine::Vec2 p = point;
    // A flipped sprite shows its picture mirrored: at width 100, a touch at x = 30 falls on x = 70
    // of the picture.
    if (sprite->isFlippedX()) p.x = original.width - p.x;
    if (sprite->isFlippedY()) p.y = original.height - p.y;
    // The stored picture may be trimmed: it sits centred in the original size, moved by the offset.
    const float left = (original.width - rect.size.width) / 2 + frame->getOffset().x;
    // With an original height of 80, a stored height of 50 and an offset of -3, bottom is 15 - 3 =
    // 12.
    const float bottom = (original.height - rect.size.height) / 2 + frame->getOffset().y;
    const float u = p.x - left;                        // from the left of the picture
    // Node y grows upwards but picture rows count downwards: with those numbers, p.y = 20 gives v
    // = 50 - 8 = 42.
    const float v = rect.size.height - (p.y - bottom); // from the top of the picture
    if (u < 0 || v < 0 || u >= rect.size.width || v >= rect.size.height) return false;

    int x, y;
    // The rectangle keeps the upright size, so a rotated region is as wide as the picture is high:
    // with origin (200, 100), height 50, u = 5 and v = 42, x is 200 + 50 - 1 - 42 = 207 and y is
    // 105.
    if (frame->isRotated()) {
        // Stored a quarter turn clockwise: the picture's top edge is the stored region's right edge.
        x = static_cast<int>(rect.origin.x + rect.size.height - 1 - std::floor(v));
        y = static_cast<int>(rect.origin.y + u);
    } else {
        x = static_cast<int>(rect.origin.x + u);
        y = static_cast<int>(rect.origin.y + v);
    }
    return frame->getTexture()->isPixelShown(x, y);
}
