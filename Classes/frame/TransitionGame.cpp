/*
 * Runs the door transition as two parallel action sequences set up in onEnter. The left door's
 * sequence also drives the change: its callbacks swap the scenes when the doors meet and finish
 * the transition when they are open again. An optional picture is added before that, at a lower
 * depth than the doors, so they cover it as they close.
 */
#include "frame/TransitionGame.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/director/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "frame/SoundManager.h"

TransitionGame* TransitionGame::create(float duration, engine::Scene* incoming) {
    return engine::autoreleased(new (std::nothrow) TransitionGame(), &TransitionGame::initWithDuration, duration, incoming);
}

TransitionGame* TransitionGame::createWithRenderTexture(float duration, engine::Scene* incoming,
                                                        engine::RenderTexture* picture) {
    TransitionGame* transition = create(duration, incoming);
    // A failed create gives null, which is returned as it is.
    if (transition) transition->initRenderTexture(picture);
    return transition;
}

void TransitionGame::initRenderTexture(engine::RenderTexture* picture) {
    // Without a picture the transition still runs, just with nothing under the doors.
    if (!picture) return;
    engine::Sprite* shown = engine::Sprite::createWithTexture(picture->getSprite()->getTexture());
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    shown->setPosition(visible.width / 2, visible.height / 2);
    addChild(shown, 0);
}

void TransitionGame::onEnter() {
    // The new scene stays hidden until hideOutShowIn, or it would show before the doors cover the
    // screen.
    getInScene()->setVisible(false);
    TransitionScene::onEnter();

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 left(0, visible.height / 2);
    const engine::Vec2 centre(visible.width / 2, visible.height / 2);
    const engine::Vec2 right(visible.width, visible.height / 2);

    engine::Sprite* leftDoor = engine::Sprite::createWithSpriteFrameName("transitionDoor.png");
    engine::Sprite* rightDoor = engine::Sprite::createWithSpriteFrameName("transitionDoor.png");
    engine::Sprite* leftPlate = engine::Sprite::createWithSpriteFrameName("transitionLoading_left.png");
    engine::Sprite* rightPlate = engine::Sprite::createWithSpriteFrameName("transitionLoading_right.png");
    leftDoor->setName("leftDoor");
    rightDoor->setName("rightDoor");
    // Only the width is scaled: a visible width of 1280 gives 1280 / 960 = 1.33.
    const float doorScale = visible.width / kDoorDesignWidth;
    leftDoor->setScaleX(doorScale);
    rightDoor->setScaleX(doorScale);
    // Each door is anchored at its inner edge, so at the screen's edge it lies just outside, and
    // at the centre the two edges touch.
    leftDoor->setAnchorPoint(engine::Vec2(1, 0.5f));
    rightDoor->setAnchorPoint(engine::Vec2(0, 0.5f));
    leftPlate->setAnchorPoint(engine::Vec2(1, 0.5f));
    rightPlate->setAnchorPoint(engine::Vec2(0, 0.5f));
    const engine::Size door = leftDoor->getContentSize();
    // In the door's own coordinates this is its inner edge; as children the plates move and scale
    // with the doors.
    leftPlate->setPosition(door.width, door.height / 2);
    rightPlate->setPosition(0, door.height / 2);

    addChild(leftDoor, 1);
    addChild(rightDoor, 1);
    rightDoor->setFlippedX(true);
    leftDoor->setPosition(left);
    rightDoor->setPosition(right);
    leftDoor->addChild(leftPlate);
    rightDoor->addChild(rightPlate);

    SoundManager::playEffect(kOpenSound);

    // With a duration of 1.5 each slide takes 0.5 s, so the swap comes at 0.5 s and the end at 2
    // s.
    const float slide = getDuration() / 3;
    leftDoor->runAction(engine::Sequence::create(
        engine::MoveTo::create(slide, centre), engine::CallFunc::create([this] { OnSencondActionFinish(); }),
        engine::DelayTime::create(kHoldSeconds), engine::MoveTo::create(slide, left),
        engine::CallFunc::create([this] { LRFinish(); })));
    // Must keep the left door's timings, or the doors would not meet at the swap.
    rightDoor->runAction(engine::Sequence::create(engine::MoveTo::create(slide, centre),
                                                  engine::DelayTime::create(kHoldSeconds),
                                                  engine::MoveTo::create(slide, right)));
}

void TransitionGame::OnSencondActionFinish() {
    SoundManager::playEffect(kCloseSound);
    hideOutShowIn();
}

void TransitionGame::LRFinish() {
    finish();
}
