/*
 * Builds one card out of nested nodes: the card holds a picture, the picture holds the amount, the
 * title and an inner button, and the inner button holds the caption. The card has a fixed size of
 * its own, while its contents are placed in the picture's coordinates. Touches are reported by the
 * inner button, which carries the name given by the caller, so a shared callback can tell cards
 * apart by the sender's name.
 */
#include "frontend/BuyGemsButton.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

// The anchor is the middle, so the positions given to these labels are the centres of their texts.
engine::Label* cardLabel(const std::string& text, float size, engine::Color3B colour) {
    engine::Label* label = engine::Label::createWithTTF(text, "Comic_Book.ttf", size);
    label->setColor(colour);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return label;
}

} // namespace

BuyGemsButton* BuyGemsButton::create(const std::string& picture, const std::string& title, const std::string& caption,
                                     const std::string& name, int amount, const TouchEventCallback& callback) {
    using Init = bool (BuyGemsButton::*)(const std::string&, const std::string&, const std::string&, const std::string&,
                                         int, const TouchEventCallback&);
    // init is overloaded here because the class also brings in the button's own versions; the cast
    // to Init picks the one with the six card arguments.
    return engine::autoreleased(new (std::nothrow) BuyGemsButton(), static_cast<Init>(&BuyGemsButton::init), picture,
                                title, caption, name, amount, callback);
}

bool BuyGemsButton::init(const std::string& picture, const std::string& title, const std::string& caption,
                         const std::string& name, int amount, const TouchEventCallback& callback) {
    if (!engine::Button::init()) return false;
    setScale9Enabled(true);
    // The size is fixed and does not follow the picture, so the panel can lay the card out by its
    // width of 275.
    setContentSize(engine::Size(275, 425));
    setZoomScale(0);

    engine::Sprite* image = engine::Sprite::create(picture);
    image->setName("cardPicture");
    image->setPosition(getContentSize().width / 2, 178);
    addChild(image);
    // From here on, positions are relative to the picture, whose children the button, amount and
    // title are; the card's own size no longer matters.
    const engine::Size size = image->getContentSize();

    cardButton = engine::Button::create("gems_menu/gems_panel_button.png");
    cardButton->setName(name);
    // With the anchor at the bottom middle, y 25 is the button's lower edge, whatever the height
    // of its picture.
    cardButton->setAnchorPoint(engine::Vec2(0.5f, 0));
    cardButton->setPosition(engine::Vec2(size.width / 2, 25));
    cardButton->setZoomScale(0);
    // The callback goes on the inner button, not on the card, so the sender it receives is the
    // button with the given name.
    cardButton->addTouchEventListener(callback);
    image->addChild(cardButton);

    engine::Label* captionLabel = cardLabel(caption, 28, engine::Color3B(0, 0, 0));
    captionLabel->setName("captionLabel");
    captionLabel->setPosition(cardButton->getContentSize().width / 2, cardButton->getContentSize().height / 2);
    cardButton->addChild(captionLabel);
    engine::Label* amountLabel = cardLabel(engine::formatString("%d", amount), 32, engine::Color3B(255, 255, 255));
    amountLabel->setName("amountLabel");
    amountLabel->setPosition(size.width / 2, 105);
    image->addChild(amountLabel);
    engine::Label* titleLabel = cardLabel(title, 32, engine::Color3B(255, 255, 255));
    titleLabel->setName("titleLabel");
    titleLabel->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    // A long title wraps within nine tenths of the picture's width; for a picture 260 wide that is
    // 234.
    titleLabel->setMaxLineWidth(0.9f * size.width);
    titleLabel->setPosition(size.width / 2, 365);
    image->addChild(titleLabel);
    return true;
}
