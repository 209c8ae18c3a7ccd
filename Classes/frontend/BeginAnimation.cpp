/*
 * Plays a two-page comic by timing sprite actions rather than by scheduling steps. init lays a
 * black background and starts the first page, whose panels and button are all created at once and
 * held back by delays. A touch on the first button removes the first page's panels and starts the
 * second page, which in turn removes that button. The second button only raises a counter. The
 * member pointers serve the first page; the second page keeps its button in the listener's
 * capture.
 */
#include "frontend/BeginAnimation.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/TouchArea.h"

using engine::Vec2;

namespace {
// The position is where the panel starts, often at a screen edge; the caller then runs the action
// that brings it to its place.
engine::Sprite* panelAt(engine::Node* layer, const char* frame, Vec2 start, int z) {
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName(frame);
    panel->setPosition(start);
    layer->addChild(panel, z);
    return panel;
}

// Hidden, then after `delay` shown and moved to `target` in 0.5 s.
engine::Action* arriveLater(float delay, engine::FiniteTimeAction* move) {
    // The panel is hidden first, so it does not stand at its starting point during the delay. With
    // a delay of 1.0 and a move of 0.5 s it appears at 1.0 s and rests at 1.5 s.
    return engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(delay), engine::Show::create(),
                                    move);
}
} // namespace

engine::Scene* BeginAnimation::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (BeginAnimation* layer = create()) scene->addChild(layer);
    return scene;
}

BeginAnimation* BeginAnimation::create() {
    return engine::autoreleased(new (std::nothrow) BeginAnimation(), &BeginAnimation::init);
}

bool BeginAnimation::init() {
    if (!Layer::init()) return false;
    setName("BeginAnimation");
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    // Added at the default depth, under the panels of the first page at 1 and those of the second
    // page at 2.
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), size.width, size.height));
    startAnimation1();
    return true;
}

void BeginAnimation::startAnimation1() {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const float W = size.width, H = size.height;
    panel1 = panelAt(this, "1_1.png", Vec2(0, 0.5f * H), 1);
    panel1->runAction(engine::MoveTo::create(0.5f, Vec2(0.16f * W, 0.5f * H)));
    panel2 = panelAt(this, "1_2.png", Vec2(W, 0.5f * H), 1);
    panel2->runAction(arriveLater(1.0f, engine::MoveTo::create(0.5f, Vec2(0.6f * W, 0.5f * H))));
    panel3 = panelAt(this, "1_3.png", Vec2(0.75f * W, 0), 1);
    // Shown at 1.5 s, just as the second panel comes to rest, and in place at 2.0 s, when the
    // button's own delay ends.
    panel3->runAction(arriveLater(1.5f, engine::JumpTo::create(0.5f, Vec2(0.75f * W, 0.45f * H), 50, 1)));
    continueButton = panelAt(this, "comicContinue.png", Vec2(-200, 0.13f * H), 1);
    continueButton->setName("continueButton");
    // Until 2.0 s the button waits at x -200, so the page cannot be turned before its last panel
    // has landed. The jump of 0.005 s makes it seem to appear on the spot.
    continueButton->runAction(engine::Sequence::create(
        engine::DelayTime::create(2.0f), engine::JumpTo::create(0.005f, Vec2(0.75f * W, 0.13f * H), 1, 1)));
    TouchArea::listen(
        continueButton,
        [this](engine::Touch* touch) {
            if (continueButton && continueButton->isVisible() && TouchArea::inside(continueButton, touch)) {
                panel1->removeFromParent();
                panel2->removeFromParent();
                panel3->removeFromParent();
                // The panels have left the layer, so the pointers are cleared before anything else
                // can use them.
                panel1 = panel2 = panel3 = nullptr;
                startAnimation2();
            }
            return false;
        },
        nullptr, false);
}

void BeginAnimation::startAnimation2() {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const float W = size.width, H = size.height;
    // The first page's button goes, and its listener with it: the first page is left only once.
    if (continueButton) continueButton->removeFromParent();
    continueButton = nullptr;
    engine::Sprite* left = panelAt(this, "1_4.png", Vec2(0.33f * W, H), 2);
    left->runAction(engine::MoveTo::create(0.5f, Vec2(0.33f * W, 0.5f * H)));
    engine::Sprite* right = panelAt(this, "1_5.png", Vec2(W, 0.5f * H), 2);
    right->runAction(arriveLater(1.0f, engine::MoveTo::create(0.5f, Vec2(0.75f * W, 0.5f * H))));
    engine::Sprite* button = panelAt(this, "comicContinue.png", Vec2(0.8f * W, -300), 2);
    button->setName("continueButton2");
    // The button waits below the screen at y -300 for 1.5 s, the time at which the right panel
    // arrives (1.0 s delay and 0.5 s move).
    button->runAction(engine::Sequence::create(engine::DelayTime::create(1.5f),
                                               engine::JumpTo::create(0.005f, Vec2(0.8f * W, 0.15f * H), 1, 1)));
    TouchArea::listen(
        button,
        [this, button](engine::Touch* touch) {
            // The button stays after a touch, so each further touch on it calls backToGame again.
            if (TouchArea::inside(button, touch)) backToGame();
            return false;
        },
        nullptr, false);
}

void BeginAnimation::backToGame() {
    // Where the comic leads is not decided yet.
    ++backToGameCalls;
}
