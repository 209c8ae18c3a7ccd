/*
 * Slides an inner container sideways under a clipped window. Drags arrive by two routes:
 * onTouchMoved for touches the view claimed itself, and interceptTouchEvent for touches claimed by
 * a widget inside it. Both lead to scrollBy, which moves the container through
 * setInnerContainerPosition, where x is kept in range.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Autorelease.h"
#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"

namespace engine {

ScrollView* ScrollView::create() {
    ScrollView* view = new ScrollView();
    return autoreleaseIfInit(view, view->init());
}

bool ScrollView::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    container_ = Node::create();
    Node::addChild(container_, 0);
    return true;
}

void ScrollView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // Guards calls that come before init() has made the container.
    if (!container_) return;
    setInnerContainerSize(container_->getContentSize());
}

// In a 480 x 320 view, a request for 900 x 500 is kept and puts the container at y = 320 - 500 =
// -180; a request for 900 x 200 becomes 900 x 320 at y = 0.
void ScrollView::setInnerContainerSize(const Size& size) {
    const Size view = getContentSize();
    container_->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    // The container's top edge stays on the view's top edge.
    setInnerContainerPosition(Vec2(container_->getPositionX(), view.height - container_->getContentSize().height));
}

const Size& ScrollView::getInnerContainerSize() const {
    return container_->getContentSize();
}

float ScrollView::minContainerX() const {
    // A 900 wide container in a 480 wide view may go down to x = -420. The result is never above
    // 0, so the bounds given to std::clamp stay in order, as it requires.
    return std::min(0.0f, getContentSize().width - container_->getContentSize().width);
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    container_->setPosition(Vec2(std::clamp(position.x, minContainerX(), 0.0f), position.y));
}

const Vec2& ScrollView::getInnerContainerPosition() const {
    return container_->getPosition();
}

bool ScrollView::isScrollable() const {
    return direction_ == Direction::Horizontal && container_->getContentSize().width > getContentSize().width;
}

void ScrollView::addChild(Node* child, int localZOrder) {
    if (child == container_)
        Node::addChild(child, localZOrder);
    else
        container_->addChild(child, localZOrder);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Content has the container as its parent, not the view, so it must be removed there; null and
    // direct children go to Node.
    if (child && child->getParent() == container_)
        container_->removeChild(child, cleanup);
    else
        Node::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Only the container's children go; the container itself stays in place, so container_ remains
    // usable.
    container_->removeAllChildrenWithCleanup(cleanup);
}

void ScrollView::scrollBy(const Touch* touch) {
    // The drag in the view's own space, so a scaled or rotated view scrolls with the finger.
    const float dx = convertToNodeSpace(touch->getLocation()).x - convertToNodeSpace(touch->getPreviousLocation()).x;
    setInnerContainerPosition(Vec2(container_->getPositionX() + dx, container_->getPositionY()));
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    dragging_ = false;
    return Widget::onTouchBegan(touch, event);
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    // A touch claimed by the view itself scrolls from its first move, without the threshold that a
    // press on a child must pass.
    if (touch->getId() == touchId_ && isScrollable()) scrollBy(touch);
    Widget::onTouchMoved(touch, event);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    switch (type) {
    case TouchEventType::Began:
        pressStart_ = touch->getLocation();
        dragging_ = false;
        break;
    case TouchEventType::Moved:
        // A press at x = 100 is still a press at 108 and becomes a drag at 109. From then on each
        // move scrolls by its own step, so the distance covered before the drag began is not made
        // up.
        if (!dragging_ && isScrollable() && std::fabs(touch->getLocation().x - pressStart_.x) > kDragThreshold) {
            dragging_ = true;
            sender->cancelPress();
        }
        if (dragging_) scrollBy(touch);
        break;
    case TouchEventType::Ended:
    case TouchEventType::Canceled:
        dragging_ = false;
        break;
    }
    Widget::interceptTouchEvent(type, sender, touch);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // The clip needs the view's own world transform. Each pushClip must be matched by the popClip
    // below, which is why the visibility check returns before the push.
    const AffineTransform world = parentToWorld * getNodeToParentTransform();
    renderer.pushClip(world.applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height)));
    Widget::visit(renderer, parentToWorld);
    renderer.popClip();
}

} // namespace engine
