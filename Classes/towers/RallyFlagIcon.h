#pragma once
// The one-tap rally flag of the panels of towers with soldiers: a touch that begins on its picture and ends
// anywhere arms the placement of the panel's tower's rally point and closes the panel.
#include "engine/base/WeakPtr.h"
#include "engine/scene/Sprite.h"

class TowerRingPanel;

class RallyFlagIcon : public engine::Sprite {
public:
    static constexpr const char* kFrame = "sub_icons_0001.png";

    // The flag of `panel` (its parent); it listens from `listen()` on.
    static RallyFlagIcon* create(TowerRingPanel* panel);
    void listen();

protected:
    RallyFlagIcon() = default;
    bool initWithPanel(TowerRingPanel* owner);
    bool onTouchBegan(engine::Touch* touch);
    void onTouchEnded();

    // The panel this icon lies on (its parent); null once the panel is gone.
    engine::WeakPtr<TowerRingPanel> panel;
    bool listening = false;
};
