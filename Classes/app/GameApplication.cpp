/*
 * Brings the game process up and picks the first scene the player reaches. Launch makes sure a
 * render view exists, fits the design resolution to it, registers the scene makers and the reward
 * handler, and only then runs the loading scene. When loading is done, that scene calls
 * firstSceneAfterLoading, which reads the battle request kept in the variables below, so
 * setFirstBattle has to be called before then. Going to the background stops the animation and
 * flushes the store; coming back restarts it and steps a stored counter.
 */
#include "app/GameApplication.h"

#include "app/LoadingScene.h"
#include "battle/GameScene.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefault.h"
#include "frame/AppManager.h"
#include "frame/SaveSlot.h"
#include "frame/SettingsKeys.h"
#include "frame/StoredCounts.h"
#include "frontend/GameView.h"
#include "frontend/WelcomeScene.h"
#include "hud/BattleExits.h"

namespace {
// A negative level means no request. Level 0 is a real level, so the test for a request is >= 0.
int firstBattleLevel = -1;
int firstBattleMode = 0;
int firstBattleSlot = 1;
} // namespace

std::unique_ptr<engine::Application> GameApplication::nativeEntry() {
    if (engine::Application::getInstance()) {
        engine::Log::tagged("main", "native entry again: keeping the running application");
        return nullptr;
    }
    engine::Log::tagged("main", "native entry: creating the application");
    return std::make_unique<GameApplication>();
}

void GameApplication::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::RenderView::setGLContextAttrs(attrs);
}

void GameApplication::applyDesignResolution(engine::RenderView* view) {
    const engine::Size frame = view->getFrameSize();
    const float ratio = frame.width / frame.height;
    // The comparison is strict, and the 1138 x 640 window made at launch falls just on the wide
    // side: 1138 / 640 is 1.7781, while 16 / 9 is 1.7778. It therefore gets the 1200 x 640 design.
    if (ratio > 16.0f / 9.0f)
        view->setDesignResolutionSize(1200, 640, engine::ResolutionPolicy::ShowAll);
    else
        view->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::FixedHeight);
}

void GameApplication::connectBattleExits() {
    BattleExits::setBattleMaker(
        [](int level, int difficulty) -> engine::Scene* { return GameScene::playGame(level, difficulty); });
    BattleExits::setCampaignMapMaker(&GameView::createScene);
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    engine::RenderView* view = director->getRenderView();
    // A view the host has already set is kept with its own size. Either way the design resolution
    // is worked out afterwards, because it depends on the final frame size.
    if (!view) {
        view = engine::RenderView::createWithRect("Ostrakal", engine::Rect(0, 0, 960, 640), 1.0f);
        view->setFrameSize(1138, 640);
        director->setRenderView(view);
    }
    applyDesignResolution(view);
    connectBattleExits();
    AppManager::installRewardHandler();
    engine::Scene* loading = LoadingScene::createScene();
    if (!loading) return false;
    director->runWithScene(loading);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    // The system may end a process in the background: nothing written may wait for a later frame.
    engine::UserDefault::getInstance()->flush();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    auto* store = engine::UserDefault::getInstance();
    // Read back within its cycle of three, so a stored INT_MAX cannot overflow the step.
    const int count = (StoredCounts::read(SettingsKeys::kEnterForeground, 0, 2) + 1) % 3;
    // The count is 0, 1 or 2 here: 0 steps to 1, 1 to 2, and 2 back to 0.
    store->setIntegerForKey(SettingsKeys::kEnterForeground, count);
    engine::Log::debug("hackyhack: enter foreground count -> %d", count);
}

void GameApplication::setFirstBattle(int level, int mode, int slot) {
    firstBattleLevel = level;
    firstBattleMode = mode;
    firstBattleSlot = slot;
}

engine::Scene* GameApplication::firstSceneAfterLoading() {
    if (firstBattleLevel >= 0) {
        SaveSlot::start(firstBattleSlot);
        if (engine::Scene* battle = GameScene::playGame(firstBattleLevel, firstBattleMode)) return battle;
        // The battle asked for is what this run is for: without it the run ends as a failure.
        const std::string failure =
            engine::formatString("battle %d:%d could not be built", firstBattleLevel, firstBattleMode);
        engine::Log::error("%s", failure.c_str());
        if (engine::Application* app = engine::Application::getInstance()) app->reportFailure(failure);
        engine::Director::getInstance()->end();
        // LoadingScene::logic checks for this null and then replaces nothing.
        return nullptr;
    }
    return WelcomeScene::createScene();
}
