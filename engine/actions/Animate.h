#pragma once
// Plays an Animation on a Sprite: its frames one after another over frames x delay x loops seconds.
// The action holds its own reference to the animation, so replacing or removing the cached one while it
// plays is safe. A null or empty animation is a no-op that still ends.
#include "engine/actions/Action.h"
#include "engine/assets/Animation.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }

    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Animate() = default;

    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    // The target as a sprite (null when it is none), looked up once per start rather than every frame.
    Sprite* sprite_ = nullptr;
    long lastIndex_ = -1;
};

} // namespace engine
