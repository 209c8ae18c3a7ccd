/*
 * Cuts a subtree's drawing to the node's content rectangle by visiting it between a pushClip and a
 * popClip on the renderer.
 */
#include "engine/scene/ClippingRectNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingRectNode* ClippingRectNode::create() {
    return create(Size());
}

ClippingRectNode* ClippingRectNode::create(const Size& size) {
    auto* node = new ClippingRectNode();
    node->init();
    node->setContentSize(size);
    node->autorelease();
    return node;
}

void ClippingRectNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    if (!clippingEnabled_) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    AffineTransform world = parentToWorld * getNodeToParentTransform();
    renderer.pushClip(world.applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height)));
    // `world` serves the clip only; Node::visit gets the parent's transform, just as it does with
    // clipping off.
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}

} // namespace engine
