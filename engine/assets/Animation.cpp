/*
 * Builds autoreleased animations out of sprite frames, which are either handed in ready or made
 * from whole images fetched through the texture cache.
 */
#include "engine/assets/Animation.h"

#include "engine/assets/TextureCache.h"

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                             unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->delay_ = delayPerFrame;
    animation->loops_ = loops;
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    frames_.pushBack(frame);
}

void Animation::addSpriteFrameWithFile(const std::string& imageFile) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    // A skipped image also shortens the pass: two frames left of three, at 0.1 s each, last 0.2 s.
    if (!texture) return;
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture);
    frame->setName(imageFile);
    addSpriteFrame(frame);
}

} // namespace engine
