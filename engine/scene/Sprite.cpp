/*
 * Holds one sprite frame and turns it into a draw command for the renderer. File names, frame
 * names and textures are all resolved to a frame and end in setSpriteFrame(SpriteFrame*), which
 * also sets the content size. A whole image or texture gets a frame made for it, so drawing has a
 * single path and does not care where the picture came from.
 */
#include "engine/scene/Sprite.h"

#include <unordered_set>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneDump.h"

namespace engine {

namespace {

void reportMissingFrame(const std::string& name) {
    static auto* reported = new std::unordered_set<std::string>();
    // insert() reports true just the first time a name is added, which keeps a sprite asking for
    // the same missing frame repeatedly from flooding the log.
    if (reported->insert(name).second) Log::error("missing sprite frame: %s", name.c_str());
}

// The init result is not looked at: a sprite whose picture could not be found is still returned,
// empty and usable.
template <typename Init> Sprite* make(Sprite* sprite, Init init) {
    init(sprite);
    sprite->autorelease();
    return sprite;
}

} // namespace

Sprite::Sprite() {
    anchorPoint_ = Vec2(0.5f, 0.5f);
}

Sprite* Sprite::create() {
    return make(new Sprite(), [](Sprite* s) { s->init(); });
}

Sprite* Sprite::create(const std::string& imageFile) {
    return make(new Sprite(), [&](Sprite* s) { s->initWithFile(imageFile); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return make(new Sprite(), [&](Sprite* s) { s->initWithSpriteFrameName(frameName); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make(new Sprite(), [&](Sprite* s) { s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return make(new Sprite(), [&](Sprite* s) { s->initWithTexture(texture); });
}

bool Sprite::init() {
    return Node::init();
}

bool Sprite::initWithFile(const std::string& imageFile) {
    // The qualified call bypasses a subclass's override of init(), so that override does not run
    // when a sprite is made from a picture.
    Sprite::init();
    setTexture(imageFile);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    Sprite::init();
    setSpriteFrame(frameName);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    Sprite::init();
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    Sprite::init();
    setTexture(texture);
    return true;
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        reportMissingFrame(frameName);
        return;
    }
    // Goes through the virtual overload, so a subclass overriding that one also sees changes made
    // by name.
    setSpriteFrame(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

void Sprite::setTexture(const std::string& imageFile) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    if (!texture) {
        setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
        return;
    }
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture);
    // The frame is named after the file so that getFrameName() and the scene dump can tell what is
    // shown.
    frame->setName(imageFile);
    setSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    setSpriteFrame(texture ? SpriteFrame::createWithTexture(texture) : nullptr);
}

const std::string& Sprite::getFrameName() const {
    // Static because a reference is returned; it must outlive the call.
    static const std::string empty;
    return frame_ ? frame_->getName() : empty;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!frame_ || !frame_->getTexture()) return;
    const Rect& rect = frame_->getRect();
    const Size& original = frame_->getOriginalSize();
    // The picture sits centred in the original box, moved by the frame's offset; flips mirror it in the box.
    float x = (original.width - rect.size.width) / 2 + frame_->getOffset().x;
    float y = (original.height - rect.size.height) / 2 + frame_->getOffset().y;
    // Mirrors the picture's place in the box. With original width 100, picture width 60 and offset
    // 5, x is 20 + 5 = 25, and flipped it is 100 - 25 - 60 = 15. The renderer mirrors the picture
    // itself through flipX.
    if (flippedX_) x = original.width - x - rect.size.width;
    if (flippedY_) y = original.height - y - rect.size.height;

    SpriteCommand cmd;
    cmd.texture = frame_->getTexture();
    cmd.rotated = frame_->isRotated();
    // A rotated frame lies on its side in the texture, so a 60x40 picture is read from a 40x60
    // area, while cmd.size keeps the upright 60x40.
    cmd.source = cmd.rotated ? Rect(rect.origin, Size(rect.size.height, rect.size.width)) : rect;
    cmd.size = rect.size;
    cmd.transform = (x != 0 || y != 0) ? nodeToWorld * AffineTransform::translation(x, y) : nodeToWorld;
    cmd.color = Color4B(displayedColor_, displayedOpacity_);
    cmd.flipX = flippedX_;
    cmd.flipY = flippedY_;
    cmd.opaque = frame_->isOpaque();
    renderer.drawSprite(cmd);
}

void Sprite::addDumpFields(std::vector<std::pair<std::string, std::string>>& fields) const {
    fields.emplace_back("frame", SceneDump::escape(getFrameName()));
    fields.emplace_back("flipX", flippedX_ ? "true" : "false");
    fields.emplace_back("flipY", flippedY_ ? "true" : "false");
}

} // namespace engine
