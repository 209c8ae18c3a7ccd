#pragma once
// The credits page: two tiles, a sword, the game's title, a dedication in three lines and a back button
// to the title screen. Nothing in the game opens it yet.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class Information : public engine::Layer {
public:
    static engine::Scene* createScene();
    static Information* create();
    bool init() override;

    void initMap();
    // Back to a new title screen, without a transition.
    void callBackMenu(engine::Ref* sender);

    static constexpr const char* kSheet = "credits_scene-hd.plist";
    static constexpr const char* kFont = "SohoGothicProMedium.ttf";
    static constexpr const char* kTitle = "Ostrakal";
    static constexpr const char* kDedication[3] = {
        "For everyone who loves to hold the road",
        "with towers on a small screen,",
        "and for the old tales of the sands behind this one.",
    };

private:
    Information() = default;
};
