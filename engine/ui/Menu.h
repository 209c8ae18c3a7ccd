#pragma once
// A node holding menu items placed in its own coordinates. It claims a touch only when it lands on a
// visible, enabled item while the menu and all its ancestors are visible, and swallows what it claims.
// The pressed item shows its selected look while the finger is on it and is activated when the touch is
// released over it; released elsewhere, nothing runs.
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

class MenuItem;

class Menu : public Node {
public:
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item under the finger of the touch in progress, if any.
    MenuItem* getPressedItem() const { return pressed_.get(); }

    void onEnter() override;
    void onExit() override;

protected:
    Menu() = default;
    bool initWithItems(const std::vector<MenuItem*>& items);

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    // The topmost visible, enabled item under the touch.
    MenuItem* itemForTouch(const Touch* touch);
    void endPress();

    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<MenuItem> pressed_;
    int touchId_ = -1;
    bool enabled_ = true;
};

} // namespace engine
