/*
 * Hands touches, keys and custom events to listeners in a set order: negative priorities, then
 * listeners bound to nodes from the front of the picture to the back, then positive priorities.
 * Each dispatch walks an ordered snapshot that holds references, and removal only clears a flag,
 * so handlers may add and remove listeners while it runs. purgeRemoved drops the flagged entries
 * once no dispatch is open. Touch listeners remember the touches they took at the start, and later
 * phases reach only those listeners.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Grows with each registration and settles ties between listeners of equal priority or on the same
// node.
uint64_t gNextListenerOrder = 1;

// Drawing order of every node of the tree: negative-z children, the node, then the others.
void indexDrawOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
    // The loops below split the children at the first z of 0 or more, which works only on a sorted
    // list.
    node->sortAllChildren();
    const auto& kids = node->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i)
        indexDrawOrder(kids[i], order);
    // The size before the insert is the next free index. A node with children at z -1 and z 2
    // gives the first child 0, itself 1 and the other child 2.
    order.emplace(node, order.size());
    for (; i < kids.size(); ++i)
        indexDrawOrder(kids[i], order);
}

// Counts open dispatches for purgeRemoved. It is a count and not a flag because a handler may
// dispatch another event, and the destructor lowers it on early exits too.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};
} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) return;
    // Node, priority and order are stored in the listener itself, so it can hold one registration
    // at a time.
    if (listener->registered_) {
        Log::error("listener already registered; add a clone instead");
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    // Copied once, at registration. Later changes arrive through the pause and resume calls for
    // the node.
    listener->paused_ = node->isPaused();
    listener->order_ = gNextListenerOrder++;
    list(listener);
    // These are plain pointers; the reference that keeps the listener alive is in listeners_.
    // removeEventListener therefore takes the pointer out before a purge can drop that reference.
    byNode_[node].push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener) return;
    if (listener->registered_) {
        Log::error("listener already registered; add a clone instead");
        return;
    }
    // Priority 0 is stored as 1, so such a listener ties with those of priority 1 and goes by
    // order of registration.
    if (priority == 0) priority = 1;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    listener->paused_ = false;
    listener->order_ = gNextListenerOrder++;
    list(listener);
}

void EventDispatcher::list(EventListener* listener) {
    // A listener removed and added again before the purge is still in the list. A second entry
    // would get it called twice for one event.
    if (listener->listed_) return;
    listener->listed_ = true;
    listeners_.emplace_back(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> fn) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(fn));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    // The entry stays in listeners_ until the purge, but isActive now fails, so a dispatch already
    // under way skips this listener.
    listener->registered_ = false;
    if (listener->node_) {
        auto it = byNode_.find(listener->node_);
        if (it != byNode_.end()) {
            auto& v = it->second;
            v.erase(std::remove(v.begin(), v.end(), listener), v.end());
            // Drops the key with its last listener, so the map does not hold on to the address of
            // a node that may be gone.
            if (v.empty()) byNode_.erase(it);
        }
    }
    listener->node_ = nullptr;
    forgetAllTouches(listener);
    hasRemoved_ = true;
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    auto it = byNode_.find(node);
    if (it != byNode_.end()) {
        // Removing a listener edits this vector and erases it with the last one, so the loop needs
        // its own copy.
        std::vector<EventListener*> copy = it->second;
        for (EventListener* l : copy)
            removeEventListener(l);
    }
    if (recursive)
        for (Node* child : node->getChildren())
            removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    std::vector<EventListener*> doomed;
    for (auto& l : listeners_)
        if (l->registered_ && l->getType() == EventListener::Type::Custom &&
            static_cast<EventListenerCustom*>(l.get())->eventName_ == eventName)
            doomed.push_back(l.get());
    for (EventListener* l : doomed)
        removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<RefPtr<EventListener>> copy = listeners_;
    for (auto& l : copy)
        removeEventListener(l.get());
    // Does nothing while a dispatch is open; the entries then leave with a later purge.
    purgeRemoved();
}

// Affects the listeners of this node only, not those of its children.
void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    auto it = byNode_.find(node);
    if (it == byNode_.end()) return;
    for (EventListener* l : it->second)
        l->paused_ = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    auto it = byNode_.find(node);
    if (it == byNode_.end()) return;
    for (EventListener* l : it->second)
        l->paused_ = false;
}

void EventDispatcher::purgeRemoved() {
    // When a dispatch is open, hasRemoved_ stays true, so the next call tries again.
    if (!hasRemoved_ || dispatching_ > 0) return;
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const RefPtr<EventListener>& l) {
                                        if (l->registered_) return false;
                                        // Lets a listener that is still held elsewhere be listed
                                        // again when it is added anew.
                                        l->listed_ = false;
                                        return true;
                                    }),
                     listeners_.end());
    hasRemoved_ = false;
}

size_t EventDispatcher::getListenerCount() const {
    return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                             [](const RefPtr<EventListener>& l) { return l->registered_; }));
}

bool EventDispatcher::isActive(const EventListener* l) const {
    // Asked right before each call and not when the snapshot is taken, so a handler can remove,
    // disable or pause listeners that come later in the same event.
    return l->registered_ && l->enabled_ && !l->paused_;
}

const std::unordered_map<const Node*, size_t>& EventDispatcher::drawOrder() const {
    // The index is rebuilt only when the running scene or the tree version has changed, so a
    // series of moves over an unchanged tree walks it once.
    Scene* scene = Director::getInstance()->getRunningScene();
    // Sorting children while indexing changes no order, so it does not count as a change of the tree.
    if (scene == drawOrderScene_ && Node::getTreeVersion() == drawOrderVersion_) return drawOrder_;
    drawOrder_.clear();
    if (scene) indexDrawOrder(scene, drawOrder_);
    drawOrderScene_ = scene;
    drawOrderVersion_ = Node::getTreeVersion();
    ++drawOrderBuilds_;
    return drawOrder_;
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(EventListener::Type type) const {
    std::vector<EventListener*> fixedLow, fixedHigh, graph;
    for (const auto& l : listeners_) {
        if (!l->registered_ || l->getType() != type) continue;
        if (l->node_)
            graph.push_back(l.get());
        else if (l->fixedPriority_ < 0)
            fixedLow.push_back(l.get());
        else
            fixedHigh.push_back(l.get());
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        // Lower priorities go first, and equal ones in the order they were added.
        if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
        return a->order_ < b->order_;
    };
    std::sort(fixedLow.begin(), fixedLow.end(), byPriority);
    std::sort(fixedHigh.begin(), fixedHigh.end(), byPriority);

    std::vector<std::pair<size_t, EventListener*>> placed;
    if (!graph.empty()) {
        const auto& order = drawOrder();
        for (EventListener* l : graph) {
            auto it = order.find(l->node_);
            // A listener whose node is outside the running scene's tree gets no event of any type.
            // This also holds for a scene covered by a pushed one.
            if (it != order.end()) placed.emplace_back(it->second, l);
        }
        std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
            // The highest index was drawn last and lies on top, so a node at 7 comes before one at
            // 3. On the same node the newest listener goes first, the reverse of the rule for
            // fixed priorities.
            if (a.first != b.first) return a.first > b.first;
            return a.second->order_ > b.second->order_;
        });
    }
    std::vector<RefPtr<EventListener>> out;
    out.reserve(fixedLow.size() + placed.size() + fixedHigh.size());
    for (EventListener* l : fixedLow)
        out.emplace_back(l);
    for (auto& p : placed)
        out.emplace_back(p.second);
    for (EventListener* l : fixedHigh)
        out.emplace_back(l);
    return out;
}

void EventDispatcher::dispatchTouch(EventTouch::Phase phase, Touch* touch) {
    if (!touch) return;
    RefPtr<Touch> keepTouch(touch);
    if (!enabled_) {
        // While dispatch is off the touch is forgotten without a cancel callback. Its later moves
        // and end then reach no listener, even if dispatch is switched on again in between.
        forgetTouch(touch);
        return;
    }
    DepthGuard guard(dispatching_);
    deliverTouch(phase, touch);
}

void EventDispatcher::deliverTouch(EventTouch::Phase phase, Touch* touch) {
    EventTouch event(phase);
    event.touches.push_back(touch);
    // Both lists are taken before any handler runs: a listener added by a handler misses this touch.
    const auto oneByOne = orderedListeners(EventListener::Type::TouchOneByOne);
    const auto allAtOnce = orderedListeners(EventListener::Type::TouchAllAtOnce);
    bool swallowed = false;
    for (auto& ref : oneByOne) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(ref.get());
        if (!isActive(l)) continue;
        event.setCurrentTarget(l->node_);
        if (phase == EventTouch::Phase::Began) {
            bool claimed = l->onTouchBegan && l->onTouchBegan(touch, &event);
            // A handler may remove its own listener. Its touches were cleared then, and storing
            // this one would leave a stale claim behind.
            if (claimed && l->registered_) l->claimed_.push_back(touch);
            // Swallowing needs a claim: a swallowing listener that returns false lets the touch
            // pass on.
            if (claimed && l->swallow_) swallowed = true;
        } else {
            if (!l->hasClaimed(touch)) continue;
            if (phase == EventTouch::Phase::Moved && l->onTouchMoved) l->onTouchMoved(touch, &event);
            if (phase == EventTouch::Phase::Ended && l->onTouchEnded) l->onTouchEnded(touch, &event);
            if (phase == EventTouch::Phase::Cancelled && l->onTouchCancelled) l->onTouchCancelled(touch, &event);
            // Listeners further back did not see this touch begin, so its later phases are kept
            // from them as well.
            if (l->swallow_) swallowed = true;
        }
        if (swallowed || event.isStopped()) break;
    }
    if (!swallowed && !event.isStopped()) {
        for (auto& ref : allAtOnce) {
            auto* l = static_cast<EventListenerTouchAllAtOnce*>(ref.get());
            if (!isActive(l)) continue;
            // A listener joins a touch at its start. One added while the finger is down has no
            // entry and skips the moves and the end.
            if (phase == EventTouch::Phase::Began)
                l->seen_.push_back(touch);
            else if (std::find(l->seen_.begin(), l->seen_.end(), touch) == l->seen_.end())
                continue;
            event.setCurrentTarget(l->node_);
            const auto& handler = phase == EventTouch::Phase::Began   ? l->onTouchesBegan
                                  : phase == EventTouch::Phase::Moved ? l->onTouchesMoved
                                  : phase == EventTouch::Phase::Ended ? l->onTouchesEnded
                                                                      : l->onTouchesCancelled;
            // The vector holds one touch, since each touch is dispatched on its own.
            if (handler) handler(event.touches, &event);
            if (event.isStopped()) break;
        }
    }
    // Also clears listeners that were skipped in this phase, such as paused ones. The lists
    // compare plain addresses, so a leftover entry could match a later touch created at the same
    // address.
    if (phase == EventTouch::Phase::Ended || phase == EventTouch::Phase::Cancelled) forgetTouch(touch);
}

std::vector<const Touch*>* EventDispatcher::touchesHeldBy(EventListener* listener) {
    if (listener->getType() == EventListener::Type::TouchOneByOne)
        return &static_cast<EventListenerTouchOneByOne*>(listener)->claimed_;
    if (listener->getType() == EventListener::Type::TouchAllAtOnce)
        return &static_cast<EventListenerTouchAllAtOnce*>(listener)->seen_;
    // Keyboard and custom listeners hold no touches, so callers test for null.
    return nullptr;
}

void EventDispatcher::forgetTouch(Touch* touch) {
    for (auto& ref : listeners_)
        if (auto* held = touchesHeldBy(ref.get()))
            held->erase(std::remove(held->begin(), held->end(), touch), held->end());
}

void EventDispatcher::forgetAllTouches(EventListener* listener) {
    if (auto* held = touchesHeldBy(listener)) held->clear();
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event) return;
    // Touch events passed in here are ignored; they go through dispatchTouch, which keeps the
    // claims.
    if (event->getType() == Event::Type::Keyboard)
        dispatchKeyboard(static_cast<EventKeyboard*>(event));
    else if (event->getType() == Event::Type::Custom)
        dispatchCustom(static_cast<EventCustom*>(event));
}

void EventDispatcher::dispatchKeyboard(EventKeyboard* event) {
    if (!enabled_) return;
    DepthGuard guard(dispatching_);
    for (auto& ref : orderedListeners(EventListener::Type::Keyboard)) {
        auto* l = static_cast<EventListenerKeyboard*>(ref.get());
        if (!isActive(l)) continue;
        event->setCurrentTarget(l->node_);
        const auto& handler = event->isPressed() ? l->onKeyPressed : l->onKeyReleased;
        if (handler) handler(event->getKeyCode(), event);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchCustom(EventCustom* event) {
    // The enabled flag is not checked, so custom events still go out during a transition, when
    // touches and keys are blocked.
    DepthGuard guard(dispatching_);
    for (auto& ref : orderedListeners(EventListener::Type::Custom)) {
        auto* l = static_cast<EventListenerCustom*>(ref.get());
        if (!isActive(l) || l->eventName_ != event->getEventName()) continue;
        event->setCurrentTarget(l->node_);
        if (l->callback_) l->callback_(event);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // The event lives on the stack until the dispatch returns, so callbacks must not keep the
    // pointer.
    EventCustom event(eventName, userData);
    dispatchCustom(&event);
}

} // namespace engine
