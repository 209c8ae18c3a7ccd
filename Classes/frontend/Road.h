#pragma once
// The campaign map's road: 15 segments, segment i joining flag i to flag i + 1 (the last one leads past
// the last flag). Segments of the flags already revealed show at once; a newly revealed one draws itself.
#include "engine/base/RefVector.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Animation;
}

class Road : public engine::Sprite {
public:
    static constexpr int kSegmentCount = 15;

    struct Segment {
        const char* finished; // the segment's picture once drawn
        const char* drawing;  // frame-name format of its drawing frames
        int lastFrame;        // frames 1..lastFrame
        float delay;          // seconds per frame
    };
    static const Segment kSegments[kSegmentCount];

    static Road* create();
    bool init() override;

    // Shows segment i and runs its drawing once; numbers outside 0..14 are ignored.
    virtual void buildRoadAnimation(int i);
    // Shows segments 0 .. c - 1, c the slot's revealed-flag count (at most 15).
    virtual void setRoadReady();

    const engine::RefVector<engine::Sprite>& getSegments() const { return segments; }
    const engine::RefVector<engine::Animation>& getSegmentAnimations() const { return segmentAnimations; }

private:
    Road() = default;
    engine::RefVector<engine::Sprite> segments;
    engine::RefVector<engine::Animation> segmentAnimations;
};
