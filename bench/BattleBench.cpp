// One battle frame with N live monsters walking level 0's roads: the map's per-frame step, wave check and
// spawner, every monster's walk, animation and life bar. Headless with no drawing (draw = 0) and with the
// offscreen software renderer (draw = 1). The lives are kept up and the wave flags out of the way so the
// battle never ends; monsters that reach the exit are replaced between measured frames.
#include <string>

#include <benchmark/benchmark.h>

#include "battle/BaseMap.h"
#include "battle/WaveFlag.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefault.h"
#include "frame/GameApplication.h"
#include "frame/GameManager.h"
#include "frame/GameScene.h"
#include "frame/LoadingScene.h"
#include "host/DesktopHost.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterFactory.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kLivesKeptUp = 1000000;
// Wave codes of the ordinary walkers on the desert roads.
constexpr int kWalkerCodes[] = {0, 1, 2};

struct BattleBench {
    BaseMap* map = nullptr;
    host::HeadlessRenderer renderer;
    size_t spawned = 0;

    bool start(bool draw) {
        engine::Log::setQuiet(true);
        auto* director = engine::Director::getInstance();
        director->reset();
        engine::UserDefault::setInstance(engine::UserDefault::createInMemory());
        auto* files = engine::FileUtils::getInstance();
        files->setAssetRoot(engine::FileUtils::resolveAssetRoot(""));
        if (!director->getRenderView()) {
            auto* view = engine::RenderView::createWithRect("Ostrakal", engine::Rect(0, 0, 960, 640), 1.0f);
            view->setFrameSize(1138, 640);
            director->setRenderView(view);
        }
        GameApplication::applyDesignResolution(director->getRenderView());
        std::string error;
        if (draw) {
            if (!renderer.start(error)) return false;
            renderer.attach();
        } else {
            director->setRenderer(nullptr);
        }
        // The sheets and animations the monsters need, as the game loads them.
        LoadingScene::create()->loadSouce();
        GameManager::getInstance()->setInstance(1);
        GameScene* scene = GameScene::playGame(0, 0);
        if (!scene) return false;
        director->runWithScene(scene);
        director->mainLoop(kDt);
        map = scene->getMap();
        map->unschedule(&BaseMap::addWaves);
        for (WaveFlag* flag : map->getWaveFlags())
            flag->unscheduleAllCallbacks();
        return true;
    }

    // Brings the live list back to n walkers and drops the ones that have left it.
    void topUp(size_t n) {
        GameManager* gm = GameManager::getInstance();
        gm->life = kLivesKeptUp;
        std::vector<engine::Node*> gone;
        for (engine::Node* child : map->getChildren()) {
            if (dynamic_cast<BaseMonster*>(child) && !gm->monsters.contains(child)) gone.push_back(child);
        }
        for (engine::Node* child : gone)
            child->removeFromParent();
        const RouteTable& roads = map->getPaths();
        while (gm->monsters.size() < n) {
            const Road& road = roads[spawned % roads.size()];
            const MonsterPath& path = road[(spawned / roads.size()) % road.size()];
            const int code = kWalkerCodes[spawned % (sizeof(kWalkerCodes) / sizeof(kWalkerCodes[0]))];
            ++spawned;
            if (path.size() < 2) continue;
            BaseMonster* monster = MonsterFactory::createByCode(code, path);
            if (!monster) continue;
            map->addChild(monster, monster->getLocalZOrder());
            gm->monsters.pushBack(monster);
        }
    }

    void stop() {
        engine::Director::getInstance()->reset();
        renderer.detach();
        GameManager::getInstance()->reset();
    }
};

void BM_BattleFrame(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    const bool draw = state.range(1) != 0;
    BattleBench bench;
    if (!bench.start(draw)) {
        state.SkipWithError("the battle could not be built");
        return;
    }
    bench.topUp(n);
    auto* director = engine::Director::getInstance();
    long frame = 0;
    for (auto _ : state) {
        director->mainLoop(kDt);
        if (++frame % 30 == 0) {
            state.PauseTiming();
            bench.topUp(n);
            state.ResumeTiming();
        }
    }
    state.counters["monsters"] = static_cast<double>(GameManager::getInstance()->monsters.size());
    state.SetItemsProcessed(state.iterations());
    bench.stop();
}

} // namespace

BENCHMARK(BM_BattleFrame)
    ->ArgNames({"monsters", "draw"})
    ->ArgsProduct({{50, 200, 1000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
