/*
 * Builds autoreleased frames, so a caller that keeps one must hold its own reference, and works
 * out on first request whether a frame's picture is opaque, keeping the answer for later calls.
 */
#include "engine/assets/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    Rect r = rect;
    // A rect of 0 x 0 over a 64 x 32 texture becomes (0, 0, 64, 32).
    if ((r.size.width <= 0 || r.size.height <= 0) && texture) r = Rect(Vec2(), texture->getContentSize());
    return createWithTexture(texture, r, false, Vec2(), r.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    if (texture) frame->name_ = texture->getPath();
    frame->autorelease();
    return frame;
}

bool SpriteFrame::isOpaque() const {
    if (opaque_ < 0) {
        // A rotated frame lies turned in the texture: its stored region is height x width.
        Rect stored = rotated_ ? Rect(rect_.origin, Size(rect_.size.height, rect_.size.width)) : rect_;
        // Without a texture the answer is no, and that is kept too.
        opaque_ = texture_ && texture_->isOpaque(stored) ? 1 : 0;
    }
    return opaque_ == 1;
}

} // namespace engine
