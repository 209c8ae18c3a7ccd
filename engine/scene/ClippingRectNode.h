#pragma once
// A node that clips its children (and their subtrees) to its own content rectangle, as an axis-aligned
// rectangle on screen. Clips nest: a clip inside another shows only their overlap.
#include "engine/scene/Node.h"

namespace engine {

class ClippingRectNode : public Node {
public:
    static ClippingRectNode* create();
    static ClippingRectNode* create(const Size& size);

    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    ClippingRectNode() = default;
    bool clippingEnabled_ = true;
};

} // namespace engine
