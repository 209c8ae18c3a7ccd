/*
 * Keeps up to three child sprites, one per state, and shows at most one of them at a time. Loading
 * a picture, resizing, changing the zoom and a press change all end in layoutImages, which works
 * out visibility, position and scale afresh from the current fields, so nothing adds up between
 * calls. explicitSize_ decides which way size flows: from the normal picture to the button, or
 * from the button to its pictures.
 */
#include "engine/ui/Button.h"

#include "engine/base/Autorelease.h"
#include "engine/scene/Sprite.h"

namespace engine {

Button* Button::create() {
    Button* button = new Button();
    return autoreleaseIfInit(button, button->init());
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled, type);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    // Tint and opacity set on the button show on its pictures.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

// The old picture goes first, so an empty name or a failed load leaves the slot null rather than
// showing the former image. The stored flips are applied here because setFlippedX and setFlippedY
// reach only pictures already loaded.
void Button::loadImage(RefPtr<Sprite>& slot, const std::string& name, TextureResType type) {
    if (slot) removeChild(slot.get(), true);
    slot.reset();
    if (name.empty()) return;
    Sprite* sprite = type == TextureResType::Plist ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    if (!sprite) return;
    sprite->setFlippedX(flipX_);
    sprite->setFlippedY(flipY_);
    slot = sprite;
    addChild(sprite);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    loadImage(normal_, name, type);
    // Must come before layoutImages, which centres the pictures on the size set here.
    fitToNormalImage();
    layoutImages();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    loadImage(pressed_, name, type);
    layoutImages();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    loadImage(disabled_, name, type);
    layoutImages();
}

void Button::setZoomScale(float zoom) {
    zoomScale_ = zoom;
    layoutImages();
}

// Turning the mode on keeps the current size; turning it off drops an explicit size for the normal
// picture's, if there is one.
void Button::setScale9Enabled(bool enabled) {
    explicitSize_ = enabled;
    if (!enabled) fitToNormalImage();
    layoutImages();
}

void Button::setContentSize(const Size& size) {
    explicitSize_ = true;
    Widget::setContentSize(size);
    layoutImages();
}

void Button::fitToNormalImage() {
    if (explicitSize_ || !normal_) return;
    // Calls the base version on purpose: the override would set explicitSize_, and later normal
    // pictures could no longer resize the button.
    Widget::setContentSize(normal_->getContentSize());
}

void Button::setFlippedX(bool flipped) {
    flipX_ = flipped;
    for (Sprite* s : {normal_.get(), pressed_.get(), disabled_.get()})
        if (s) s->setFlippedX(flipped);
}

void Button::setFlippedY(bool flipped) {
    flipY_ = flipped;
    for (Sprite* s : {normal_.get(), pressed_.get(), disabled_.get()})
        if (s) s->setFlippedY(flipped);
}

// A state without its own picture falls back to the normal one, so a press may show by zoom alone.
Sprite* Button::getShownImage() const {
    if (!enabled_ && disabled_) return disabled_.get();
    if (enabled_ && highlighted_ && pressed_) return pressed_.get();
    return normal_.get();
}

void Button::onPressStateChanged() {
    layoutImages();
}

// The shown picture is centred on the button, stretched to an explicit size, and zoomed while pressed.
void Button::layoutImages() {
    Sprite* shown = getShownImage();
    const float zoom = (enabled_ && highlighted_) ? 1.0f + zoomScale_ : 1.0f;
    for (Sprite* s : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (!s) continue;
        s->setVisible(s == shown);
        s->setAnchorPoint(Vec2(0.5f, 0.5f));
        s->setPosition(Vec2(contentSize_.width / 2, contentSize_.height / 2));
        const Size& own = s->getContentSize();
        float sx = 1, sy = 1;
        // An empty picture keeps scale 1, which avoids a division by zero. A 50x20 picture on an
        // explicit 100x60 button gets 2 and 3, and with a pressed zoom of 1.1 it gets 2.2 and 3.3.
        if (explicitSize_ && own.width > 0 && own.height > 0) {
            sx = contentSize_.width / own.width;
            sy = contentSize_.height / own.height;
        }
        s->setScale(sx * zoom, sy * zoom);
    }
}

} // namespace engine
