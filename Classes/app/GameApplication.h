#pragma once
// The game's application object: asks for the drawing surface, makes the render view when the host has
// none, fits the design resolution to the screen, starts the loading scene and keeps the foreground count.
#include <memory>

#include "engine/platform/Application.h"

namespace engine {
class RenderView;
class Scene;
} // namespace engine

class GameApplication : public engine::Application {
public:
    // The game's name: the tag of its log lines and the name of its user data directory.
    static constexpr const char* kName = "ostrakal";

    // The native entry: makes the process's one application. Entered again while one lives, it keeps
    // that one and returns null.
    static std::unique_ptr<engine::Application> nativeEntry();

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Wider than 16:9: 1200 x 640 shown whole; otherwise 960 x 640 filling the height.
    static void applyDesignResolution(engine::RenderView* view);
    // Tells the battle's ways out how to build a battle and the campaign map (done once at launch).
    static void connectBattleExits();

    // A battle to build right after loading instead of the title (the host's --battle), played in save
    // slot `slot` (started first, so its results are recorded); level -1: none.
    static void setFirstBattle(int level, int mode, int slot = 1);
    // What the loading scene hands over to: that battle, or the title when none is asked for. A battle
    // that cannot be built reports a failure to the host, ends the run and gives null.
    static engine::Scene* firstSceneAfterLoading();
};
