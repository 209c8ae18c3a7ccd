#pragma once
// The tips book: thirty fixed playing hints, one at a time, with arrows, a counter "%d/30" and a back
// button that pops the screen.
#include <array>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Button;
class Label;
class Scene;
} // namespace engine

class EncyclopaediaTips : public engine::Layer {
public:
    static constexpr int kTipCount = 30;
    static const char* const kTips[kTipCount];

    static EncyclopaediaTips* create();
    static engine::Scene* createScene();
    bool init() override;

    // -1 previous, +1 next.
    void changeTip(int step);

    int getCurrentTip() const { return currentTip; }
    engine::Label* getTipLabel() const { return tipLabel; }
    engine::Label* getCounterLabel() const { return counterLabel; }
    engine::Button* getPrevButton() const { return prevButton; }
    engine::Button* getNextButton() const { return nextButton; }

private:
    EncyclopaediaTips() = default;

    int currentTip = 0;
    // Descendants of this layer.
    engine::Label* tipLabel = nullptr;
    engine::Label* counterLabel = nullptr;
    engine::Button* prevButton = nullptr;
    engine::Button* nextButton = nullptr;
    std::array<std::string, kTipCount> tips;
};
