#pragma once
// A node showing one picture: a sprite frame from the frame cache, an image file or a texture, or nothing
// at all (an empty sprite has content size 0 and draws nothing). The content size is the frame's original
// size; the anchor is the centre. Flipping mirrors only the picture, never the children or the anchor box.
// A missing frame or file logs once per name and leaves a valid empty sprite.
#include <string>

#include "engine/assets/SpriteFrame.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& imageFile);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);

    bool init() override;
    virtual bool initWithFile(const std::string& imageFile);
    virtual bool initWithSpriteFrameName(const std::string& frameName);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithTexture(Texture2D* texture);

    // Shows that frame of the frame cache; a missing name logs once and keeps the current picture.
    void setSpriteFrame(const std::string& frameName);
    // Shows `frame` (null empties the sprite); the content size becomes the frame's original size.
    virtual void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_.get() == frame; }
    // Shows a whole image file (through the texture cache); a missing file logs once and empties the sprite.
    void setTexture(const std::string& imageFile);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    // The name of what is shown: the frame name or the image file; "" when empty.
    const std::string& getFrameName() const;

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void addDumpFields(std::vector<std::pair<std::string, std::string>>& fields) const override;

protected:
    Sprite();

    RefPtr<SpriteFrame> frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace engine
