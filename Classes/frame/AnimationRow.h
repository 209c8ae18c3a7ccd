#pragma once
// One row of the animation catalogue: an animation name with the frames it is built from. Frame names
// come from `format` (one integer conversion) printed with every number from `first` to `last`.
#include <cstddef>

enum class FrameOrder {
    Forward, // first up to last
    Closing, // first up to last, then the frame named `closing`
    Reverse, // first down to last
};

struct AnimationRow {
    const char* name;
    FrameOrder order;
    const char* format;
    int first;
    int last;
    float delay;
    const char* closing;
};

// Frame numbers of one kind of monster animation, with its delay; `first` < 0 means the monster has none.
struct FrameRange {
    int first;
    int last;
    float delay = 0.04f;

    constexpr bool present() const { return first >= 0; }
    constexpr int count() const { return last - first + 1; }
};

// A monster or boss under the family rule: one format, plain frames, left and right walks alike.
struct MonsterRow {
    const char* stem;
    const char* format;
    FrameRange side; // runleft and runright
    FrameRange up;
    FrameRange down;
    FrameRange attack;
    FrameRange death;
};

constexpr float kFrameDelay = 0.04f;
constexpr FrameRange kNoFrames{-1, -1};
