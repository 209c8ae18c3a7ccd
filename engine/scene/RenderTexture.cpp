/*
 * Draws nodes into an offscreen texture of the current SDL renderer and keeps the result as a
 * surface in ordinary memory. A pass runs from begin(), which makes or reuses the target, through
 * queued drawing to end(), which queues the read-back last and closes the target. Pixel reads,
 * file saving and the sprite all work from that surface, so they show the last finished pass and
 * not one in progress.
 */
#include "engine/scene/RenderTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* rt = new RenderTexture();
    rt->Node::init();
    // At least one pixel each way: create(0, 20) gives a 1x20 picture, and the content size
    // follows the raised values.
    rt->width_ = std::max(1, width);
    rt->height_ = std::max(1, height);
    rt->setContentSize(Size(static_cast<float>(rt->width_), static_cast<float>(rt->height_)));
    rt->autorelease();
    return rt;
}

RenderTexture::~RenderTexture() {
    releaseTarget();
    if (pixels_) SDL_FreeSurface(pixels_);
}

bool RenderTexture::canDraw() {
    return SdlRenderer::current() != nullptr;
}

void RenderTexture::releaseTarget() {
    // A target of a renderer already gone was freed with it.
    if (target_ && SdlRenderer::isAlive(targetSerial_)) SDL_DestroyTexture(target_);
    target_ = nullptr;
    targetSerial_ = 0;
}

bool RenderTexture::ensureTarget() {
    SdlRenderer* renderer = SdlRenderer::current();
    if (!renderer) return false;
    // A texture belongs to the renderer that made it, so the serial must match too; after a
    // renderer change the old target is dropped and a new one made.
    if (target_ && targetSerial_ == renderer->getSerial()) return true;
    releaseTarget();
    target_ = SDL_CreateTexture(renderer->getSdlRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_,
                                height_);
    if (!target_) {
        Log::error("render texture: cannot create a %dx%d target: %s", width_, height_, SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_BLEND);
    targetSerial_ = renderer->getSerial();
    return true;
}

bool RenderTexture::begin() {
    if (drawing_) return true;
    if (!ensureTarget()) {
        static bool reported = false;
        if (!reported) Log::error("render texture: no renderer, cannot draw");
        reported = true;
        return false;
    }
    SdlRenderer::current()->beginTarget(target_, width_, height_);
    drawing_ = true;
    return true;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (!drawing_) return;
    // Clamps, then rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, and 1.7 is held at
    // 255.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SdlRenderer::current()->clear(Color4B(byte(r), byte(g), byte(b), byte(a)));
}

void RenderTexture::drawNode(Node* node) {
    if (!drawing_ || !node) return;
    node->visit(*SdlRenderer::current(), AffineTransform::identity());
}

void RenderTexture::addCustomCommand(std::function<void()> fn) {
    if (drawing_) SdlRenderer::current()->addCustomCommand(std::move(fn));
}

void RenderTexture::end() {
    if (!drawing_) return;
    // Cleared before the renderer check, so a renderer lost during the pass does not leave this
    // object stuck in drawing state.
    drawing_ = false;
    SdlRenderer* renderer = SdlRenderer::current();
    if (!renderer) return;
    // Read back while the target is still bound: the last command of the nested queue.
    renderer->addCustomCommand([this, renderer] {
        if (pixels_) SDL_FreeSurface(pixels_);
        pixels_ = renderer->readPixels();
    });
    renderer->endTarget();
    if (sprite_ && pixels_) {
        // The sprite's texture is built from a copy, because pixels_ stays owned here and is freed
        // at the next read-back.
        SDL_Surface* copy = SDL_ConvertSurfaceFormat(pixels_, SDL_PIXELFORMAT_RGBA32, 0);
        sprite_->setTexture(Texture2D::createWithSurface(copy));
    }
}

Color4B RenderTexture::readPixel(int x, int y) const {
    if (!pixels_ || x < 0 || y < 0 || x >= pixels_->w || y >= pixels_->h) return Color4B(0, 0, 0, 0);
    // Rows are pitch bytes apart, which may exceed width * 4: with a pitch of 48, pixel (2, 1)
    // starts at byte 48 + 8 = 56.
    const auto* p = static_cast<const uint8_t*>(pixels_->pixels) + static_cast<size_t>(y) * pixels_->pitch +
                    static_cast<size_t>(x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

SDL_Surface* RenderTexture::newImage() const {
    return pixels_ ? SDL_ConvertSurfaceFormat(pixels_, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
}

bool RenderTexture::saveToFile(const std::string& path) const {
    if (!pixels_) return false;
    return IMG_SavePNG(pixels_, path.c_str()) == 0;
}

Sprite* RenderTexture::getSprite() {
    if (!sprite_) {
        sprite_ = Sprite::create();
        sprite_->setAnchorPoint(Vec2(0, 0));
        if (pixels_) sprite_->setTexture(Texture2D::createWithSurface(newImage()));
    }
    return sprite_.get();
}

void RenderTexture::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    Node::visit(renderer, parentToWorld);
    // The sprite is held outside the child list, so it needs its own visit; coming after
    // Node::visit, it is drawn over the children.
    if (sprite_) sprite_->visit(renderer, parentToWorld * getNodeToParentTransform());
}

} // namespace engine
