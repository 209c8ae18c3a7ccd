/*
 * Builds a scaled panel with a close button and a horizontal scroll view holding one card, and
 * slides it in and out with actions. One touch handler serves the close button and the card's
 * inner button: it tints the button while pressed, and on release passes it on to be told apart by
 * name. Closing slides the panel up and removes it from its parent, while the card's button asks
 * the ad bridge for a video. A listener on the layer itself keeps touches from what lies below.
 */
#include "frontend/BuyGemsPanel.h"

#include <algorithm>
#include <new>

#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "frame/AdBridge.h"
#include "frame/SoundManager.h"
#include "frontend/BuyGemsButton.h"

using engine::Vec2;

BuyGemsPanel* BuyGemsPanel::create() {
    return engine::autoreleased(new (std::nothrow) BuyGemsPanel(), &BuyGemsPanel::init);
}

bool BuyGemsPanel::init() {
    if (!Layer::init()) return false;
    setName("BuyGemsPanel");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* panel = engine::Sprite::create("gems_menu/gems_panel.png");
    panel->setName("gemsPanel");
    panel->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    const engine::Size picture = panel->getContentSize();
    // A picture without size would divide by zero below, so it keeps its scale of 1.
    if (picture.width > 0 && picture.height > 0) {
        // The smaller ratio makes both sides fit, and the panel is only ever shrunk. A picture of
        // 1200 by 800 on a screen of 960 by 640 gives 0.8; a smaller picture stays as it is.
        const float s = std::min(visible.width / picture.width, visible.height / picture.height);
        if (s < 1) panel->setScale(s);
    }
    addChild(panel);

    // One handler for both buttons. It captures the panel itself, which holds the buttons as
    // descendants.
    auto pressed = [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onButtonPressed(sender, type); };
    engine::Button* close = engine::Button::create("gems_menu/gems_close_button.png");
    close->setZoomScale(0);
    close->setName("close");
    // In the panel picture's own coordinates, so the button keeps its place on the picture when
    // the panel is scaled.
    close->setPosition(Vec2(912, 529));
    close->addTouchEventListener(pressed);
    panel->addChild(close);

    engine::ScrollView* view = engine::ScrollView::create();
    view->setName("scrollView");
    view->setDirection(engine::ScrollView::Direction::Horizontal);
    view->setAnchorPoint(Vec2(0.5f, 0.5f));
    view->setPosition(Vec2(picture.width / 2, 270));
    view->setContentSize(engine::Size(934, 425));
    view->setScrollBarEnabled(false);
    panel->addChild(view);

    BuyGemsButton* card =
        BuyGemsButton::create("gems_menu/gems_item1.png", "10 Gems", "Watch Ads", "pack0", kPack0, pressed);
    if (!card) return false;
    card->setName("videoCard");
    const engine::Size viewSize = view->getContentSize();
    const float cardWidth = card->getContentSize().width;
    // The inner container is at least as wide as the view: one card of 275 in a view of 934 gives
    // 934. The factor 1 is the number of cards and has to grow with them.
    view->setInnerContainerSize(engine::Size(std::max(viewSize.width, cardWidth * 1), viewSize.height));
    // The position is the card's centre, so half its width puts its left edge at the container's
    // left edge.
    card->setPosition(Vec2(0.5f * cardWidth, viewSize.height / 2));
    view->getInnerContainer()->addChild(card);

    // Modal: every touch stops here; the panel's own widgets, drawn above, still hear theirs.
    auto* modal = engine::EventListenerTouchOneByOne::create();
    modal->setSwallowTouches(true);
    // Returning true claims the touch, which is what lets the listener swallow it.
    modal->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(modal, this);
    return true;
}

// Places the panel centred just above the parent and lets it slide down to y 0 in 0.25 s. The
// parent's size is read for this, so it must be known by now.
void BuyGemsPanel::show(engine::Node* parent) {
    parent->addChild(this, 1000);
    const float x = (parent->getContentSize().width - getContentSize().width) / 2;
    setPosition(x, parent->getContentSize().height);
    runAction(engine::EaseSineOut::create(engine::MoveTo::create(0.25f, Vec2(x, 0))));
}

void BuyGemsPanel::hide() {
    // A second call during the slide would start a second sequence with its own removal. The flag
    // is not set back, so a panel hides once.
    if (hiding) return;
    hiding = true;
    const float height = engine::Director::getInstance()->getWinSize().height;
    // The removal is the last step, about 0.35 s after the call, so the button whose touch led
    // here outlives its own callback.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1f),
        engine::EaseSineIn::create(engine::MoveTo::create(0.25f, Vec2(getPositionX(), height))),
        engine::RemoveSelf::create()));
}

void BuyGemsPanel::onButtonPressed(engine::Ref* sender, engine::Widget::TouchEventType type) {
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (!button) return;
    switch (type) {
    case engine::Widget::TouchEventType::Began:
        SoundManager::playClickEffect();
        button->setColor(engine::Color3B(178, 178, 178));
        break;
    case engine::Widget::TouchEventType::Moved:
        break;
    case engine::Widget::TouchEventType::Ended:
        // Both ways a touch can end restore the colour, but only a release on the button triggers
        // its action; a cancelled touch does nothing more.
        button->setColor(engine::Color3B(255, 255, 255));
        processButtonAction(button);
        break;
    case engine::Widget::TouchEventType::Canceled:
        button->setColor(engine::Color3B(255, 255, 255));
        break;
    }
}

void BuyGemsPanel::processButtonAction(engine::Widget* button) {
    const std::string& name = button->getName();
    if (name == "close") {
        // The close button takes no further presses while the panel is still sliding away.
        button->setEnabled(false);
        hide();
    } else if (name == "pack0") {
        // The reward comes later from the host and is credited, with its own "GEMS_CHANGED", to the slot
        // in play now.
        AdBridge::shared()->playRewardedVideo(0);
    }
    // Sent after every released button, the close button included, and without waiting for the
    // video. Listeners must therefore read the current gem count and not take the event as proof
    // of a reward.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(AdBridge::kGemsChangedEvent);
}
