#pragma once
// Frame animations of the front end built from a numbered frame-name format: the frames first..last of
// the sprite-frame cache, names the cache does not hold left out, played once.
namespace engine {
class Animation;
}

class FrameSequence {
public:
    // A format without a number gives the same frame for every number (a still picture held that long).
    static engine::Animation* build(const char* format, int first, int last, float delayPerFrame);
};
