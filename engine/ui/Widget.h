#pragma once
// Base of the touchable UI widgets: an explicit content size as the touch area, enabled and touch-enabled
// flags, a pressed (highlighted) state, and callbacks for the touch phases and for a click.
//
// A widget claims a touch that begins inside it while it is touch-enabled, enabled, and it and all its
// ancestors are visible (and, inside a scroll view, within the view's visible area); it swallows what it
// claims by default. Ended means released on the widget; Canceled means released off it (or the press
// was taken over by a scroll view). A click is a touch that begins and ends on the widget.
#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

class Event;
class Touch;

class Widget : public Node {
public:
    enum class TouchEventType { Began, Moved, Ended, Canceled };
    // Where a widget's pictures come from: image files, or frames of the sprite-frame cache.
    enum class TextureResType { Local, Plist };
    using TouchEventCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    bool isHighlighted() const { return highlighted_; }

    void addTouchEventListener(const TouchEventCallback& callback) { touchCallback_ = callback; }
    void addClickEventListener(const ClickCallback& callback) { clickCallback_ = callback; }

    // Whether the point (world space) is inside the widget's content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Widgets that clip their children (scroll views) refuse touches outside their area for them.
    virtual bool isClippingEnabled() const { return false; }

    // Told of every touch phase of a descendant widget; the default passes it on to the next widget up.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // Ends the current press without a click: the release will report Canceled.
    void cancelPress();

    void onEnter() override;
    void onExit() override;

protected:
    Widget();
    bool init() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // The look follows enabled and highlighted; subclasses show their normal, pressed or disabled picture.
    virtual void onPressStateChanged() {}
    void setHighlighted(bool highlighted);
    bool isInsideClippingAncestors(const Vec2& worldPoint) const;
    void propagateToParent(TouchEventType type, Touch* touch);
    void fireTouchEvent(TouchEventType type);

    RefPtr<EventListenerTouchOneByOne> listener_;
    TouchEventCallback touchCallback_;
    ClickCallback clickCallback_;
    int touchId_ = -1;
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool highlighted_ = false;
    bool pressCancelled_ = false;
};

} // namespace engine
