/*
 * Looks up numbered frames in ascending order and makes an animation of those found.
 */
#include "frontend/FrameSequence.h"

#include <vector>

#include "engine/assets/Animation.h"
#include "engine/assets/SpriteFrameCache.h"
#include "frame/FrameName.h"

engine::Animation* FrameSequence::build(const char* format, int first, int last, float delayPerFrame) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    std::vector<engine::SpriteFrame*> frames;
    // Both ends count, so 1 to 3 tries three names; first above last tries none.
    for (int i = first; i <= last; ++i)
        if (engine::SpriteFrame* frame = cache->getSpriteFrameByName(FrameName::format(format, i)))
            frames.push_back(frame);
    return engine::Animation::createWithSpriteFrames(frames, delayPerFrame, 1);
}
