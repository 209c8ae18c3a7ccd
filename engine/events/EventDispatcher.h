#pragma once
// Delivers touches, keys and custom events to listeners.
//
// Order: fixed-priority listeners below 0 (lowest first), then node listeners in reverse drawing order
// (topmost first; several listeners on one node: the one added last first), then fixed priorities above 0.
// Only listeners of nodes in the running scene that are running take part; hidden nodes still do.
// Listeners and nodes may be added and removed during dispatch; a listener added during a touch does not
// receive that touch (an all-at-once listener gets only the touches whose began it received). Dispatch can
// be switched off (transitions); director pause does not stop it.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/Event.h"
#include "engine/events/EventListener.h"

namespace engine {

class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority must not be 0 (that is the scene-graph band).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName, std::function<void(EventCustom*)> fn);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
    void dispatchTouch(EventTouch::Phase phase, Touch* touch);

    // Drops the listeners removed since the last purge from the list (releasing them). The director calls it
    // once a frame, so many removals in one frame cost one pass over the list.
    void purgeRemoved();

    size_t getListenerCount() const;
    // How many times the drawing-order index of the scene was built (benchmarks and tests).
    uint64_t getDrawOrderBuilds() const { return drawOrderBuilds_; }

private:
    std::vector<RefPtr<EventListener>> orderedListeners(EventListener::Type type) const;
    // The drawing order of every node of the running scene, built again only when the scene or its tree
    // has changed since the last build (so at most once per frame while nothing is added or moved).
    const std::unordered_map<const Node*, size_t>& drawOrder() const;
    bool isActive(const EventListener* listener) const;
    void deliverTouch(EventTouch::Phase phase, Touch* touch);
    void dispatchKeyboard(EventKeyboard* event);
    void dispatchCustom(EventCustom* event);
    static std::vector<const Touch*>* touchesHeldBy(EventListener* listener);
    void forgetTouch(Touch* touch);
    void forgetAllTouches(EventListener* listener);
    // Puts a newly registered listener in the list, unless its entry from before a removal is still there.
    void list(EventListener* listener);

    std::vector<RefPtr<EventListener>> listeners_;
    std::unordered_map<Node*, std::vector<EventListener*>> byNode_;
    int dispatching_ = 0;
    bool enabled_ = true;
    bool hasRemoved_ = false;
    mutable std::unordered_map<const Node*, size_t> drawOrder_;
    mutable const Node* drawOrderScene_ = nullptr;
    mutable uint64_t drawOrderVersion_ = 0;
    mutable uint64_t drawOrderBuilds_ = 0;
};

} // namespace engine
