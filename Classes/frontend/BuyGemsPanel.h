#pragma once
// The gem panel: a modal panel sliding down over the map menu that offers a rewarded video worth gems. The
// reward itself arrives later from the host and is credited to the slot that asked.
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class BuyGemsPanel : public engine::Layer {
public:
    static constexpr int kPack0 = 10;

    static BuyGemsPanel* create();
    bool init() override;

    void show(engine::Node* parent);
    void hide();
    void onButtonPressed(engine::Ref* sender, engine::Widget::TouchEventType type);
    void processButtonAction(engine::Widget* button);

    bool isHiding() const { return hiding; }

private:
    BuyGemsPanel() = default;
    bool hiding = false;
};
