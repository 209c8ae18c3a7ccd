#pragma once
// Animations by name. Adding under a taken name replaces (and releases) the old one; an Animate already
// playing the old one keeps its own reference.
#include <string>
#include <unordered_map>

#include "engine/assets/Animation.h"
#include "engine/base/RefPtr.h"

namespace engine {

class AnimationCache {
public:
    static AnimationCache* getInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // Null when there is no such animation.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations() { animations_.clear(); }
    size_t size() const { return animations_.size(); }

private:
    AnimationCache() = default;
    std::unordered_map<std::string, RefPtr<Animation>> animations_;
};

} // namespace engine
