/*
 * Turns the touches of one listener into a press state, touch events and clicks. touchId_ is the
 * finger being followed, or -1 for none: onTouchBegan claims it, the later handlers ignore other
 * fingers, and end, cancel or leaving the scene resets it. Each phase goes both to the widget's
 * own callback and to the nearest widget above, which may answer with cancelPress().
 */
#include "engine/ui/Widget.h"

#include "engine/base/Autorelease.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

namespace engine {

Widget* Widget::create() {
    Widget* widget = new Widget();
    return autoreleaseIfInit(widget, widget->init());
}

Widget::Widget() = default;

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // The lambdas call virtual handlers, so a subclass such as ScrollView only overrides them and
    // registers nothing itself.
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    return true;
}

void Widget::onEnter() {
    // Registered on entry, so a widget removed and added again (cleanup drops listeners) still works.
    if (!listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    Node::onEnter();
}

void Widget::onExit() {
    // Forgetting the finger makes its later events fail the id check and leaves the widget free to
    // claim a new touch. No Canceled event is fired here.
    touchId_ = -1;
    setHighlighted(false);
    Node::onExit();
}

void Widget::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Written directly instead of through setHighlighted(), so onPressStateChanged() runs once for
    // both changes.
    if (!enabled) highlighted_ = false;
    onPressStateChanged();
}

void Widget::setSwallowTouches(bool swallow) {
    listener_->setSwallowTouches(swallow);
}
bool Widget::isSwallowTouches() const {
    return listener_->isSwallowTouches();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

bool Widget::isInsideClippingAncestors(const Vec2& worldPoint) const {
    // For a button scrolled halfway out of a view, a touch on the hidden half passes the button's
    // own hitTest but fails the view's here.
    for (const Node* n = getParent(); n; n = n->getParent()) {
        auto* widget = dynamic_cast<const Widget*>(n);
        if (widget && widget->isClippingEnabled() && !widget->hitTest(worldPoint)) return false;
    }
    return true;
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    propagateToParent(type, touch);
}

void Widget::propagateToParent(TouchEventType type, Touch* touch) {
    for (Node* n = getParent(); n; n = n->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(n)) {
            widget->interceptTouchEvent(type, this, touch);
            return;
        }
    }
}

void Widget::cancelPress() {
    if (touchId_ < 0) return;
    // touchId_ is kept, so the finger is still followed to its release; the flag holds until the
    // next touch begins.
    pressCancelled_ = true;
    setHighlighted(false);
}

void Widget::fireTouchEvent(TouchEventType type) {
    if (!touchCallback_) return;
    // The callback may replace touchCallback_ while it runs; the copy keeps the running function
    // alive.
    TouchEventCallback callback = touchCallback_;
    callback(this, type);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // A second finger is refused while one is being followed.
    if (!touchEnabled_ || !enabled_ || touchId_ >= 0 || !isShownWithAncestors()) return false;
    const Vec2 at = touch->getLocation();
    if (!hitTest(at) || !isInsideClippingAncestors(at)) return false;
    // Callbacks may remove this widget; it stays alive until they return.
    RefPtr<Widget> self(this);
    touchId_ = touch->getId();
    pressCancelled_ = false;
    setHighlighted(true);
    fireTouchEvent(TouchEventType::Began);
    propagateToParent(TouchEventType::Began, touch);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    if (touch->getId() != touchId_) return;
    RefPtr<Widget> self(this);
    // The highlight goes when the finger slides off and returns when it slides back, but not after
    // a cancelled press.
    if (!pressCancelled_) setHighlighted(enabled_ && hitTest(touch->getLocation()));
    fireTouchEvent(TouchEventType::Moved);
    propagateToParent(TouchEventType::Moved, touch);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    if (touch->getId() != touchId_) return;
    RefPtr<Widget> self(this);
    touchId_ = -1;
    // Decided before any callback runs, so a callback that moves or disables the widget cannot
    // change the outcome of this release.
    const bool onWidget = !pressCancelled_ && enabled_ && hitTest(touch->getLocation());
    setHighlighted(false);
    // On release the parent hears first, so a scroll view has already cleared its drag state when
    // the widget's own callback runs. For Began and Moved the order is the reverse.
    propagateToParent(onWidget ? TouchEventType::Ended : TouchEventType::Canceled, touch);
    if (!onWidget) {
        fireTouchEvent(TouchEventType::Canceled);
        return;
    }
    fireTouchEvent(TouchEventType::Ended);
    // Read after the Ended callback, so a click callback set or cleared there already counts.
    if (clickCallback_) {
        ClickCallback callback = clickCallback_;
        callback(this);
    }
}

// A touch cancelled from outside never clicks, even with the finger still on the widget.
void Widget::onTouchCancelled(Touch* touch, Event*) {
    if (touch->getId() != touchId_) return;
    RefPtr<Widget> self(this);
    touchId_ = -1;
    setHighlighted(false);
    propagateToParent(TouchEventType::Canceled, touch);
    fireTouchEvent(TouchEventType::Canceled);
}

} // namespace engine
