/*
 * Builds the rating popup and decides when it appears. countVisit keeps a stored counter and, when
 * it reaches ten, creates the popup and passes it to show. From then on the popup works by itself:
 * a release on a button goes through onButtonPressed to ProcessButtonAction, and a touch listener
 * deals with releases outside the board. Both paths end in hide, which fades the node and takes it
 * off its parent.
 */
#include "frontend/RatemeAlert.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "engine/ui/Button.h"
#include "frame/AppManager.h"
#include "frame/AudioManager.h"
#include "frame/SettingsKeys.h"
#include "frame/SoundManager.h"

using engine::Vec2;

RatemeAlert* RatemeAlert::create(const std::string& text) {
    return engine::autoreleased(new (std::nothrow) RatemeAlert(), &RatemeAlert::initWithText, text);
}

bool RatemeAlert::initWithText(const std::string& text) {
    if (!Node::init()) return false;
    setName("RatemeAlert");
    // The fade in hide runs on this node alone, so opacity must cascade here and again on the
    // board for the buttons and the message to fade with it.
    setCascadeOpacityEnabled(true);
    engine::Sprite* popup = engine::Sprite::create("ui/MainMenu/popup_back.png");
    popup->setCascadeOpacityEnabled(true);
    popup->setAnchorPoint(Vec2(0, 0));
    popup->setPosition(0, 0);
    addChild(popup);
    const engine::Size size = popup->getContentSize();
    // The board sits at this node's origin, so taking its size makes the bounding box match the
    // picture. The outside test below relies on that box, and the central anchor lets show place
    // the popup by its middle.
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));

    // One image serves as both the normal and the pressed picture, so the only press feedback is
    // the tint set in onButtonPressed. ProcessButtonAction picks the action by the name given
    // here; the two must stay in step.
    auto addButton = [&](const char* image, const char* name, Vec2 anchor, Vec2 position) {
        engine::Button* button = engine::Button::create(image, image, "");
        button->setName(name);
        button->setAnchorPoint(anchor);
        button->setPosition(position);
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onButtonPressed(sender, type); });
        popup->addChild(button);
    };
    addButton("ui/MainMenu/close_button.png", "close", Vec2(1, 1), Vec2(size.width * 34 / 50, size.height * 42 / 50));
    addButton("ui/MainMenu/btnRateme2.png", "rateme", Vec2(0.5f, 0.5f), Vec2(size.width / 2, size.height * 0.37f));
    // The message fills the board's band between its stars and the rate button: it wraps to the board's width.
    engine::Label* message = engine::Label::createWithTTF(text, "Comic_Book.ttf", kMessageSize,
                                                          engine::Size(size.width * 0.36f, size.height * 0.13f),
                                                          engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    message->setName("message");
    message->setColor(engine::Color3B::white());
    message->setPosition(size.width / 2, size.height / 2);
    popup->addChild(message);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claiming every touch, wherever it lands, is what brings its end to the handler below and,
    // with swallowing on, keeps it from nodes behind.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this, listener](engine::Touch* touch, engine::Event*) {
        engine::Node* parent = getParent();
        if (!parent) return;
        if (getBoundingBox().containsPoint(parent->convertTouchToNodeSpace(touch))) return;
        // Once the listener is gone, touches are no longer swallowed while the popup fades.
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        hide();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void RatemeAlert::show(engine::Node* parent) {
    parent->addChild(this, kZOrder);
    const engine::Size size = parent->getContentSize();
    setPosition(size.width / 2, size.height / 2);
}

void RatemeAlert::hide() {
    // A second press during the fade must not start a second removal.
    if (getActionByTag(kHideActionTag)) return;
    // The tag goes on the whole sequence, so the check above finds it from the first frame of the
    // fade until the removal.
    engine::Action* fade = engine::Sequence::create(engine::FadeOut::create(kFadeTime), engine::RemoveSelf::create());
    fade->setTag(kHideActionTag);
    runAction(fade);
}

void RatemeAlert::onButtonPressed(engine::Ref* sender, engine::Widget::TouchEventType type) {
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (!button) return;
    switch (type) {
    case engine::Widget::TouchEventType::Began:
        // The tap obeys the effects switch like every other sound of the game.
        if (SoundManager::cheakEffectState())
            AudioManager::getInstance()->PlaySoundEffect(AudioManager::kClickSound, false);
        // The tint is undone on both Ended and Canceled, but only Ended performs the action, so a
        // cancelled press changes nothing.
        button->setColor(engine::Color3B(178, 178, 178));
        break;
    case engine::Widget::TouchEventType::Ended:
        button->setColor(engine::Color3B::white());
        ProcessButtonAction(button);
        break;
    case engine::Widget::TouchEventType::Canceled:
        button->setColor(engine::Color3B::white());
        break;
    case engine::Widget::TouchEventType::Moved:
        break;
    }
}

void RatemeAlert::ProcessButtonAction(engine::Widget* widget) {
    if (widget->getName() == "close") {
        hide();
    } else if (widget->getName() == "rateme") {
        // This only starts the fade; the popup is still in place when the store request follows.
        hide();
        AppManager::shared()->rateMe();
    }
}

// Stored 8 becomes 9 and gives false; stored 9 becomes 10, shows the prompt and leaves 0; a stray
// 12 is taken as 0 and becomes 1. With a null showOn nothing is shown, yet the tenth visit still
// restarts the count and returns true.
bool RatemeAlert::countVisit(engine::Node* showOn) {
    auto* store = engine::UserDefault::getInstance();
    int count = store->getIntegerForKey(SettingsKeys::kWinCounter, 0);
    // A count outside 0..9 (never written by the game) would never come back to 10: it restarts.
    if (count < 0 || count >= kPromptVisits) count = 0;
    ++count;
    store->setIntegerForKey(SettingsKeys::kWinCounter, count);
    ELOG("test %d", count);
    if (count != kPromptVisits) return false;
    if (showOn) {
        if (RatemeAlert* prompt = create(MCONSTANTS_TEXT_RATEME)) prompt->show(showOn);
    }
    store->setIntegerForKey(SettingsKeys::kWinCounter, 0);
    return true;
}
