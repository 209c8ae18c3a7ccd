#pragma once
// A priced panel icon: picture, price tag and selection mark. Every frame it compares its price with the
// battle's gold and greys itself out while the gold is short; a panel acts on its second tap only when able.
#include "engine/scene/Sprite.h"

namespace engine {
class Label;
}

class BaseBuildIcon : public engine::Sprite {
public:
    // `type` picks the picture "main_icons_00%02d.png" and tells the panel what the icon stands for.
    static BaseBuildIcon* createIcon(int type, int price);

    virtual bool initIcon(int type, int price);
    virtual void setSelected();
    virtual void setNotSelected();
    virtual void setNotEnoughMoney();
    virtual void setEnoughMoney();
    // Changes the price and its label.
    virtual void setUpdateMoney(int price);

    virtual bool getIsAble() const { return isAble; }
    virtual void setIsAble(bool able) { isAble = able; }
    virtual int getType() const { return type; }
    virtual void setType(int value) { type = value; }
    virtual bool getIsSelected() const { return isSelected; }
    virtual void setIsSelected(bool selected) { isSelected = selected; }
    virtual int getMoney() const { return money; }
    virtual void setMoney(int value) { money = value; }

    // The affordability test.
    void update(float dt) override;

    // The touch lies on the icon's picture, which is centred on the icon's origin.
    bool hitsPicture(const engine::Touch* touch) const;

    engine::Sprite* getIcon() const { return icon; }
    engine::Sprite* getSelectedMark() const { return selectedMark; }
    engine::Sprite* getPriceTag() const { return priceTag; }
    engine::Label* getPriceLabel() const { return priceLabel; }

    static constexpr const char* kPriceFont = "SohoGothicProMedium.ttf";

protected:
    BaseBuildIcon() = default;

    engine::Sprite* icon = nullptr;
    bool isAble = false;
    int type = 0;
    bool isSelected = false;
    int money = 0;
    engine::Sprite* selectedMark = nullptr;
    engine::Sprite* priceTag = nullptr;
    engine::Label* priceLabel = nullptr;
};
