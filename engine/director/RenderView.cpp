/*
 * Maps window pixels to design points: changes of frame size or design resolution go through
 * updateFit, which derives the scale, effective design size and offset that windowToDesign uses.
 */
#include "engine/director/RenderView.h"

#include <algorithm>

namespace engine {

namespace {
GLContextAttrs gAttrs;
}

RenderView* RenderView::createWithRect(const std::string& name, const Rect& rect, float frameZoom) {
    RenderView* view = new RenderView();
    view->name_ = name;
    view->frameZoom_ = frameZoom;
    view->frameSize_ = rect.size;
    view->requestedDesign_ = rect.size;
    // Frame and design start equal, so the default scale of 1 and zero offset already fit.
    view->designSize_ = rect.size;
    view->autorelease();
    return view;
}

void RenderView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateFit();
}

void RenderView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    requestedDesign_ = Size(width, height);
    policy_ = policy;
    updateFit();
}

void RenderView::updateFit() {
    if (frameSize_.width <= 0 || frameSize_.height <= 0 || requestedDesign_.height <= 0) return;
    // For a 1920 by 1080 frame and a 960 by 640 design, both policies scale by 1.6875. Fixed
    // height widens the design to about 1138; show-all keeps 960, which covers 1620 pixels and
    // leaves bars of 150 on each side.
    if (policy_ == ResolutionPolicy::FixedHeight) {
        scale_ = frameSize_.height / requestedDesign_.height;
        designSize_ = Size(frameSize_.width / scale_, requestedDesign_.height);
        offset_ = Vec2(0, 0);
    } else {
        scale_ = std::min(frameSize_.width / requestedDesign_.width, frameSize_.height / requestedDesign_.height);
        designSize_ = requestedDesign_;
        offset_ = Vec2((frameSize_.width - designSize_.width * scale_) / 2,
                       (frameSize_.height - designSize_.height * scale_) / 2);
    }
}

Vec2 RenderView::windowToDesign(float px, float py) const {
    // Flipped first, because offset_ is measured from the lower left.
    float fromBottom = frameSize_.height - py;
    return Vec2((px - offset_.x) / scale_, (fromBottom - offset_.y) / scale_);
}

void RenderView::setGLContextAttrs(const GLContextAttrs& attrs) {
    gAttrs = attrs;
}
const GLContextAttrs& RenderView::getGLContextAttrs() {
    return gAttrs;
}

} // namespace engine
