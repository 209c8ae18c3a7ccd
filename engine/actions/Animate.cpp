/*
 * Turns the progress of a timed action into a frame index and shows that frame on a sprite.
 * Starting remembers the sprite and its current frame, updates swap frames only when the index
 * changes, and stopping can put the remembered frame back.
 */
#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    auto* action = new Animate();
    action->animation_ = animation;
    float duration = animation ? animation->getDuration() * static_cast<float>(std::max(1u, animation->getLoops())) : 0;
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

Animate* Animate::clone() const {
    return create(animation_.get());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No index equals -1, so the first update after a start sets its frame.
    lastIndex_ = -1;
    sprite_ = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
}

void Animate::update(float t) {
    Sprite* sprite = target_ ? sprite_ : nullptr;
    if (!sprite || !animation_ || animation_->getFrames().empty()) return;
    const auto& frames = animation_->getFrames();
    const long count = static_cast<long>(frames.size());
    long index = count - 1;
    // Progress 1 keeps the last frame, since the fraction below would wrap to 0. With 4 frames and
    // 2 loops, t = 0.3 gives pass 0.6 and index 2.
    if (t < 1.0f) {
        float loops = static_cast<float>(std::max(1u, animation_->getLoops()));
        float pass = t * loops;
        float within = pass - std::floor(pass);
        index = std::min(count - 1, static_cast<long>(within * static_cast<float>(count)));
    }
    if (index == lastIndex_) return;
    lastIndex_ = index;
    sprite->setSpriteFrame(frames.at(static_cast<size_t>(index)));
}

void Animate::stop() {
    if (animation_ && animation_->getRestoreOriginalFrame()) {
        if (target_ && sprite_) sprite_->setSpriteFrame(originalFrame_.get());
    }
    originalFrame_.reset();
    sprite_ = nullptr;
    ActionInterval::stop();
}

} // namespace engine
