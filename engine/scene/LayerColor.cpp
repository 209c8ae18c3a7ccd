/*
 * Fills a node's content rectangle with one colour. Every create and init overload ends in the
 * three-argument initWithColor(), which splits the colour into the node's colour and opacity;
 * draw() then uses the displayed values of both.
 */
#include "engine/scene/LayerColor.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create() {
    return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    layer->initWithColor(color, width, height);
    layer->autorelease();
    return layer;
}

bool LayerColor::init() {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters: a plain init() would dispatch to LayerColor::init(), which calls
    // back here without end. It also sets the window size, so the real size has to follow it.
    Layer::init();
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // The default colour has alpha 0, so such a layer draws nothing until its opacity is raised.
    if (contentSize_.width <= 0 || contentSize_.height <= 0 || displayedOpacity_ == 0) return;
    renderer.drawRect(nodeToWorld, contentSize_, Color4B(displayedColor_, displayedOpacity_));
}

void LayerColor::addDumpFields(std::vector<std::pair<std::string, std::string>>& fields) const {
    fields.emplace_back("color", formatString("[%d,%d,%d]", color_.r, color_.g, color_.b));
}

} // namespace engine
