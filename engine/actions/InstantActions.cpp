/*
 * Changes or removes a node, or calls a function, in a single update that ignores its progress
 * argument. Objects go to the autorelease pool on creation, and clone and reverse go through
 * create, so copies carry settings but no target.
 */
#include "engine/actions/InstantActions.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
template <typename T> T* handOver(T* action) {
    action->autorelease();
    return action;
}
} // namespace

CallFunc* CallFunc::create(std::function<void()> fn) {
    // Refused here so that update can call the function without a check; calling an empty
    // std::function throws.
    if (!fn) return nullptr;
    CallFunc* action = new CallFunc();
    action->fn_ = std::move(fn);
    return handOver(action);
}

CallFunc* CallFunc::clone() const {
    return create(fn_);
}

void CallFunc::update(float) {
    // Keep the function alive while it runs: it may stop this very action.
    std::function<void()> fn = fn_;
    fn();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    if (!fn) return nullptr;
    CallFuncN* action = new CallFuncN();
    action->fn_ = std::move(fn);
    return handOver(action);
}

CallFuncN* CallFuncN::clone() const {
    return create(fn_);
}

void CallFuncN::update(float) {
    // Copied for the same reason as in CallFunc: the function must outlive this action while it
    // runs.
    std::function<void(Node*)> fn = fn_;
    fn(target_);
}

Show* Show::create() {
    return handOver(new Show());
}
Show* Show::clone() const {
    return create();
}
Hide* Show::reverse() const {
    return Hide::create();
}
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return handOver(new Hide());
}
Hide* Hide::clone() const {
    return create();
}
Show* Hide::reverse() const {
    return Show::create();
}
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create() {
    return handOver(new RemoveSelf());
}
RemoveSelf* RemoveSelf::clone() const {
    return create();
}
void RemoveSelf::update(float) {
    // Nothing here may read a member after this call, as the removal can drop the node's actions,
    // this one included.
    if (target_) target_->removeFromParentAndCleanup(true);
}

FlipX* FlipX::create(bool flipped) {
    FlipX* action = new FlipX();
    action->flipped_ = flipped;
    return handOver(action);
}
FlipX* FlipX::clone() const {
    return create(flipped_);
}
FlipX* FlipX::reverse() const {
    // The reverse sets the opposite flag; it does not restore what the sprite had before.
    return create(!flipped_);
}
void FlipX::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedX(flipped_);
}

FlipY* FlipY::create(bool flipped) {
    FlipY* action = new FlipY();
    action->flipped_ = flipped;
    return handOver(action);
}
FlipY* FlipY::clone() const {
    return create(flipped_);
}
FlipY* FlipY::reverse() const {
    return create(!flipped_);
}
void FlipY::update(float) {
    // The cast gives null for a null target too, so one test covers both cases.
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedY(flipped_);
}

} // namespace engine
