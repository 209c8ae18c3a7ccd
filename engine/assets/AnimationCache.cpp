/*
 * Keeps a table of animations by name in one shared instance, which is created on first use and
 * not deleted.
 */
#include "engine/assets/AnimationCache.h"

namespace engine {

AnimationCache* AnimationCache::getInstance() {
    static auto* instance = new AnimationCache();
    return instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // Adding null removes the name, so a null from getAnimation() means that the name is absent.
    if (!animation) {
        animations_.erase(name);
        return;
    }
    animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
    animations_.erase(name);
}

} // namespace engine
