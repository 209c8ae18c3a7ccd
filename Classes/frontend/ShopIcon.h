#pragma once
// One item of the consumables shop: a sprite without a picture of its own, drawn by its picture and, on
// the selected item, the glow over it.
#include "engine/scene/Sprite.h"

class ShopIcon : public engine::Sprite {
public:
    static ShopIcon* createIcon(int type);
    virtual bool initIcon(int type);

    void setGlowing();
    void setNotGlowing();
    bool isGlowing() const;
    int getIconType() const { return iconType; }
    engine::Sprite* getPicture() const { return picture; }

protected:
    ShopIcon() = default;

private:
    int iconType = 0;
    // Children of this item.
    engine::Sprite* picture = nullptr;
    engine::Sprite* glow = nullptr;
};
