#pragma once
// A horizontal scroll view: an inner container (children added to the view go into it) clipped to the
// view's rectangle. Dragging scrolls the container only when it is wider than the view; a drag that
// starts on a child widget takes the press over from it (the child reports Canceled). No scroll bar.
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {

class ScrollView : public Widget {
public:
    enum class Direction { None, Horizontal };
    // How far (points) a press on a child must travel before the view starts scrolling.
    static constexpr float kDragThreshold = 8.0f;

    static ScrollView* create();

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    // There is no scroll bar; kept so callers can switch it off explicitly.
    void setScrollBarEnabled(bool) {}
    bool isScrollBarEnabled() const { return false; }

    Node* getInnerContainer() const { return container_; }
    // Never smaller than the view.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Clamped so the container always covers the view.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;
    bool isScrollable() const;

    void setContentSize(const Size& size) override;
    using Node::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    bool isClippingEnabled() const override { return true; }
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    ScrollView() = default;
    bool init() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;

private:
    void scrollBy(const Touch* touch);
    float minContainerX() const;

    Node* container_ = nullptr;
    Direction direction_ = Direction::Horizontal;
    Vec2 pressStart_;
    bool dragging_ = false;
};

} // namespace engine
