#pragma once
// One picture inside a texture: the pixel rectangle (origin top left, size as displayed), whether it is
// stored turned 90 degrees clockwise, its offset from the centre of the original picture (y up) and the
// original size, which is the content size of a sprite showing it.
#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // The whole texture when `rect` has no size.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect = Rect());
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    // Whether every pixel of the frame's picture is opaque (asked of the texture once).
    bool isOpaque() const;
    // The name it was registered under (sheet frame name or image file), for dumps.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    SpriteFrame() = default;

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
    mutable int8_t opaque_ = -1; // -1 not asked yet
};

} // namespace engine
