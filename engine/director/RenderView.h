#pragma once
// The view onto the window: frame size in pixels, the design resolution and how it is fitted.
// Show-all keeps the whole design area visible with bars; fixed-height fills the height and lets the
// design width follow the frame's aspect ratio.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

enum class ResolutionPolicy { ShowAll, FixedHeight };

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

class RenderView : public Ref {
public:
    static RenderView* createWithRect(const std::string& name, const Rect& rect, float frameZoom = 1.0f);

    const std::string& getName() const { return name_; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    float getFrameZoom() const { return frameZoom_; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The effective design size (fixed-height widens or narrows it to the frame's aspect).
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return Vec2(0, 0); }
    // Design points to window pixels: scale and the letterbox offset (pixels, from the lower left).
    float getScale() const { return scale_; }
    const Vec2& getViewportOffset() const { return offset_; }
    // Window pixel (origin top left, y down) to design point (origin lower left, y up).
    Vec2 windowToDesign(float px, float py) const;

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static const GLContextAttrs& getGLContextAttrs();

private:
    RenderView() = default;
    void updateFit();

    std::string name_;
    Size frameSize_;
    float frameZoom_ = 1.0f;
    Size requestedDesign_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    float scale_ = 1.0f;
    Vec2 offset_;
};

} // namespace engine
