#pragma once
// An image button: normal, pressed and disabled pictures (from files or from the sprite-frame cache; any
// may be empty), a zoom while pressed, flip and tint of its pictures. Its size is the normal picture's
// unless set explicitly (setContentSize or scale-9 mode), in which case the pictures stretch to it.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

class Button : public Widget {
public:
    // While pressed the shown picture is scaled by 1 + zoom: 0.1 grows it by 10 %, -0.05 shows 95 %.
    static constexpr float kDefaultZoomScale = 0.1f;

    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::Local);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::Local);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);

    void setZoomScale(float zoom);
    float getZoomScale() const { return zoomScale_; }
    // Explicit size mode: the size set with setContentSize is kept and the pictures stretch to it.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return explicitSize_; }
    // Setting a size makes it explicit.
    void setContentSize(const Size& size) override;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    Sprite* getNormalImage() const { return normal_.get(); }
    Sprite* getPressedImage() const { return pressed_.get(); }
    Sprite* getDisabledImage() const { return disabled_.get(); }
    // The picture on show (null when the button has none for its state).
    Sprite* getShownImage() const;

protected:
    Button() = default;
    bool init() override;
    void onPressStateChanged() override;

private:
    void loadImage(RefPtr<Sprite>& slot, const std::string& name, TextureResType type);
    void fitToNormalImage();
    void layoutImages();

    RefPtr<Sprite> normal_, pressed_, disabled_;
    float zoomScale_ = kDefaultZoomScale;
    bool explicitSize_ = false;
    bool flipX_ = false, flipY_ = false;
};

} // namespace engine
