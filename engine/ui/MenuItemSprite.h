#pragma once
// A menu item drawn with pictures: a normal and a selected look, optionally a disabled one. With no
// selected picture (or the normal one given twice) the normal picture serves both looks. The item takes
// the size of its normal picture as shown, so a scaled picture keeps the touch area on what is seen.
#include "engine/base/RefPtr.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, const MenuCallback& callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selected_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    Rect rect() override;

protected:
    MenuItemSprite() = default;
    bool initWithImages(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback);

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void fitToNormalImage();
    void updateLook();

    RefPtr<Node> normal_, selected_, disabled_;
};

} // namespace engine
