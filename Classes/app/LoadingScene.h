#pragma once
// The first scene: shows the splash, loads every sound, sprite sheet and load-time animation set in its
// first tick, then replaces itself with the title scene without a transition.
#include <iterator>

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class LoadingScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static LoadingScene* create();
    bool init() override;

    // Every frame: loads on the first, then asks for the title scene.
    void logic(float dt);
    // Loads sounds, sheets and animation sets, in that order.
    void loadSouce();
    // The music tracks and the effects the loading scene preloads, in their order.
    static void preloadSounds();

    int getLoadState() const { return loadState; }

    static constexpr const char* kSplashImage = "Default@2x.png";
    // The sprite sheets loaded here, in loading order.
    static constexpr const char* kSheets[] = {
        "mainmenu_spritesheet_32_1-hd.plist",
        "mainmenu_spritesheet_32_2-hd.plist",
        "map_spritesheet_16_a-hd.plist",
        "ingame_gui-hd.plist",
        "common_spritesheet_16_a_2-hd.plist",
        "map_spritesheet_16_a_3-hd.plist",
        "map_spritesheet_32_2-hd.plist",
        "map_spritesheet_16_na-hd.plist",
        "map_spritesheet_32-hd.plist",
        "towers-hd.plist",
        "common_spritesheet_16_na_2_IPAD2-hd.plist",
        "common_spritesheet_32-hd.plist",
        "gui_menu_sprite_campaign_32-hd.plist",
        "gui_menu_sprite_iron_32-hd.plist",
        "gui_menu_sprite_heroic_32-hd.plist",
        "common_spritesheet_16_na-hd.plist",
        "map_spritesheet_16_na_2-hd.plist",
        "cinematics_comic1-hd.plist",
        "enemies_desert_3-hd.plist",
        "enemies_desert-hd.plist",
        "enemies_jungle-hd.plist",
        "enemies_jungle_2-hd.plist",
        "enemies_underground-hd.plist",
        "enemies_underground_2-hd.plist",
        "enemies_underground_3-hd.plist",
        "enemies_encylopedia.plist",
        "hero/hero4.plist",
        "road.plist",
    };

private:
    LoadingScene() = default;
    // 0 nothing loaded, 1 sounds loaded, 2 everything loaded.
    int loadState = 0;
};

static_assert(std::size(LoadingScene::kSheets) == 28, "the loading scene loads 28 sheets");
