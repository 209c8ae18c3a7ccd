#pragma once
// The game's invitation to rate it: a popup with a message, a close button and a rate button that opens
// the store page. It takes every touch while open; a touch released outside it closes it too.
#include "engine/ui/Widget.h"

// The message both callers show.
constexpr const char* MCONSTANTS_TEXT_RATEME = "Love the game? Please Rate us!!";

class RatemeAlert : public engine::Node {
public:
    static constexpr float kMessageSize = 26;

    static RatemeAlert* create(const std::string& text);
    virtual bool initWithText(const std::string& text);

    // Added to `parent` at z 100, centred on its content.
    void show(engine::Node* parent);
    // Fades out in 0.2 s and removes itself.
    void hide();
    void onButtonPressed(engine::Ref* sender, engine::Widget::TouchEventType type);
    void ProcessButtonAction(engine::Widget* widget);

    // One counted visit of the campaign map (the global "winCounter"): at exactly 10 the prompt shows on
    // `showOn` and the count restarts. Returns whether it showed.
    static bool countVisit(engine::Node* showOn);

    static constexpr int kPromptVisits = 10;
    static constexpr int kZOrder = 100;
    static constexpr float kFadeTime = 0.2f;
    static constexpr int kHideActionTag = 0x4a7e;

private:
    RatemeAlert() = default;
};
