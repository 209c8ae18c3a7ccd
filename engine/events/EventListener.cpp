/*
 * Builds the four kinds of listener and copies them. Each create() hands the new object to the
 * autorelease pool, so code that wants to keep it has to retain it. The clone() methods go through
 * create() and carry over callbacks and settings only, so a copy starts unregistered, with no node
 * and no touches of its own.
 */
#include "engine/events/EventListener.h"

#include <algorithm>

namespace engine {

namespace {
template <typename T> T* pooled(T* listener) {
    listener->autorelease();
    return listener;
}
} // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return pooled(new EventListenerTouchOneByOne());
}

// The claimed touches stay with the original: the copy answers false in hasClaimed() until it
// claims a touch itself.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->swallow_ = swallow_;
    return copy;
}

// Compares addresses, not ids: two Touch objects with the same id are different touches here.
bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::find(claimed_.begin(), claimed_.end(), touch) != claimed_.end();
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return pooled(new EventListenerTouchAllAtOnce());
}

// The list of seen touches is left out, so touches that began before the copy existed do not count
// as received by it.
EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() const {
    auto* copy = create();
    copy->onTouchesBegan = onTouchesBegan;
    copy->onTouchesMoved = onTouchesMoved;
    copy->onTouchesEnded = onTouchesEnded;
    copy->onTouchesCancelled = onTouchesCancelled;
    return copy;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return pooled(new EventListenerKeyboard());
}

EventListenerKeyboard* EventListenerKeyboard::clone() const {
    auto* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    auto* listener = pooled(new EventListenerCustom());
    listener->eventName_ = eventName;
    // The callback came in by value, so moving it saves a second copy of whatever it captured.
    listener->callback_ = std::move(callback);
    return listener;
}

EventListenerCustom* EventListenerCustom::clone() const {
    return create(eventName_, callback_);
}

} // namespace engine
