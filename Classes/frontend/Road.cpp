/*
 * Draws the map's road from a table of segments. init makes one hidden sprite and one drawing
 * animation per table row, so the two lists share the table's index. setRoadReady then reveals the
 * stored part without animation, and buildRoadAnimation later reveals a single segment by playing
 * its frames.
 */
#include "frontend/Road.h"

#include <algorithm>
#include <new>

#include "engine/actions/Animate.h"
#include "engine/assets/Animation.h"
#include "engine/base/Autorelease.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frontend/FrameSequence.h"

// Segments 0 to 3 have no drawing of their own: their picture is held for 0.7 s.
const Road::Segment Road::kSegments[kSegmentCount] = {
    {"1.png", "1.png", 7, 0.1f},
    {"2.png", "2.png", 7, 0.1f},
    {"3.png", "3.png", 7, 0.1f},
    {"4.png", "4.png", 7, 0.1f},
    {"mapRoad_1to1_5_0009.png", "mapRoad_1to1_5_00%02d.png", 7, 0.1f},
    {"mapRoad_1_5_to2_0013.png", "mapRoad_1_5_to2_00%02d.png", 13, 0.1f},
    {"mapRoad_2to3_0012.png", "mapRoad_2to3_00%02d.png", 12, 0.1f},
    {"mapRoad_3to4_0021.png", "mapRoad_3to4_00%02d.png", 21, 0.07f},
    {"mapRoad_4to5_0141.png", "mapRoad_4to5_0%03d.png", 141, 0.01f},
    {"mapRoad_5to6_0025.png", "mapRoad_5to6_00%02d.png", 25, 0.07f},
    {"mapRoad_6to7_0025.png", "mapRoad_6to7_00%02d.png", 25, 0.07f},
    {"mapRoad_7to8_0022.png", "mapRoad_7to8_00%02d.png", 22, 0.07f},
    {"mapRoad_8to9_0022.png", "mapRoad_8to9_00%02d.png", 22, 0.1f},
    {"mapRoad_9to10_0010.png", "mapRoad_9to10_00%02d.png", 10, 0.1f},
    {"mapRoad_10to11_0013.png", "mapRoad_10to11_00%02d.png", 13, 0.07f},
};

Road* Road::create() {
    return engine::autoreleased(new (std::nothrow) Road(), &Road::init);
}

bool Road::init() {
    if (!Sprite::init()) return false;
    setName("Road");
    for (const Segment& segment : kSegments) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(segment.finished);
        sprite->setVisible(false);
        segments.pushBack(sprite);
        addChild(sprite, 0);
    }
    // This needs the sprites made above but not the animations, which are built next.
    setRoadReady();
    for (const Segment& segment : kSegments)
        segmentAnimations.pushBack(FrameSequence::build(segment.drawing, 1, segment.lastFrame, segment.delay));
    return true;
}

// It only turns segments on and never hides one again. A stored count of 4 shows segments 0 to 3,
// a count of 20 is cut to 15, and a negative one shows nothing.
void Road::setRoadReady() {
    const SlotKeys& keys = GameManager::getInstance()->keys();
    const int revealed = engine::UserDefault::getInstance()->getIntegerForKey(keys.downCount(), 0);
    // Settings from elsewhere may name more flags than the road has segments, or a negative count.
    const int shown = std::clamp(revealed, 0, kSegmentCount);
    for (int i = 0; i < shown; ++i)
        segments.at(static_cast<size_t>(i))->setVisible(true);
}

void Road::buildRoadAnimation(int i) {
    if (i < 0 || i >= kSegmentCount) return;
    engine::Sprite* segment = segments.at(static_cast<size_t>(i));
    segment->setVisible(true);
    // The run time is the frame count times the delay: segment 8 plays 141 frames at 0.01 s, about
    // 1.4 s.
    segment->runAction(engine::Animate::create(segmentAnimations.at(static_cast<size_t>(i))));
}
