#pragma once
// A frame-by-frame animation: sprite frames shown one after another, each for the same delay, played
// `loops` times. By default the sprite keeps the last frame when it ends (restore-original-frame off).
#include <string>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/base/Ref.h"
#include "engine/base/RefVector.h"

namespace engine {

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame = 0,
                                             unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // A whole image file as a frame (through the texture cache); a missing file adds nothing.
    void addSpriteFrameWithFile(const std::string& imageFile);
    const RefVector<SpriteFrame>& getFrames() const { return frames_; }

    void setDelayPerUnit(float delay) { delay_ = delay; }
    float getDelayPerUnit() const { return delay_; }
    // One pass: frames x delay.
    float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

private:
    Animation() = default;

    RefVector<SpriteFrame> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine
