// One battle frame with N live monsters walking level 0's roads: the map's per-frame step, wave check and
// spawner, every monster's walk, animation and life bar. Headless with no drawing (draw = 0) and with the
// offscreen software renderer (draw = 1). The lives are kept up and the wave flags out of the way so the
// battle never ends; monsters that reach the exit are replaced between measured frames.
// The second benchmark adds level-1 archer towers along the roads: every tower's target scan, its shots and
// the arrows' flights and hits; the monsters they kill are replaced like those that leave.
// The third is that late battle with the player tapping: taps per frame on an empty stretch of the map, each
// asking every listener of the scene (towers, spots, monsters, the touch layer) in drawing order.
// The fourth mixes in barracks whose soldiers stand on the roads: their searches, approaches and exchanges,
// the held monsters, and the heal clock replacing the fallen.
// The whole battle has every tower kind, ten barracks' soldiers on the roads and a hero among the walkers,
// logic only and drawn, and counts the units that fight.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/GameApplication.h"
#include "app/LoadingScene.h"
#include "battle/BaseMap.h"
#include "battle/GameScene.h"
#include "battle/WaveFlag.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "host/DesktopHost.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterFactory.h"
#include "monsters/MonsterList.h"
#include "towers/BaseBarracksTower.h"
#include "towers/BaseTower.h"
#include "towers/SimpleArrowTowerlvl1.h"
#include "towers/Terrain.h"
#include "towers/TowerCatalogue.h"
#include "units/BaseHero.h"
#include "units/BaseSoldier.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kLivesKeptUp = 1000000;
// Wave codes of the ordinary walkers on the desert roads.
constexpr int kWalkerCodes[] = {0, 1, 2};
// Towers stand this far beside a road, well inside a level-1 archer's reach (160).
constexpr float kTowerSideOffset = 60.0f;
// The desert look of a build spot.
constexpr int kDesertSpotStyle = 1;
// Tags of the benchmark's own spots, clear of the level's.
constexpr int kFirstSpotTag = 1000;

struct BattleBench {
    BaseMap* map = nullptr;
    host::HeadlessRenderer renderer;
    size_t spawned = 0;
    size_t killed = 0;
    // The barracks and the lane points their soldiers are sent to.
    std::vector<std::pair<engine::RefPtr<BaseBarracksTower>, engine::Vec2>> rallies;
    // The barracks of a mix and the kind each is to become; the other towers with a rally point.
    std::vector<std::pair<engine::RefPtr<BaseBarracksTower>, TowerType>> barracksKinds;
    std::vector<std::pair<engine::RefPtr<BaseTower>, engine::Vec2>> otherRallies;
    size_t towerCount = 0;

    // With `hero` (a saved hero name such as "KESTRUN") the slot has chosen that hero and the level places it.
    bool start(bool draw, const char* hero = nullptr) {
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
        if (hero)
            engine::UserDefault::getInstance()->setStringForKey(GameManager::getInstance()->keys().heroUsed(), hero);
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

    // Brings the live list back to n walkers and drops the ones that have left it. With `spread` a new walker
    // starts somewhere on the map's stretch of its lane instead of at the lane's first point.
    void topUp(size_t n, bool spread = false) {
        GameManager* gm = GameManager::getInstance();
        gm->setFunds(gm->getGold(), kLivesKeptUp);
        std::vector<BaseMonster*> gone;
        for (engine::Node* child : map->getChildren()) {
            auto* monster = dynamic_cast<BaseMonster*>(child);
            if (monster && !map->liveMonsters()->contains(monster)) gone.push_back(monster);
        }
        for (BaseMonster* monster : gone) {
            killed += monster->hasReachedExit() ? 0 : 1;
            monster->removeFromParent();
        }
        const RouteTable& roads = map->getPaths();
        while (map->liveMonsters()->size() < n) {
            const Road& road = roads[spawned % roads.size()];
            const MonsterPath& path = road[(spawned / roads.size()) % road.size()];
            const int code = kWalkerCodes[spawned % (sizeof(kWalkerCodes) / sizeof(kWalkerCodes[0]))];
            ++spawned;
            if (path.size() < 2) continue;
            MonsterPath walk = path;
            if (spread && path.size() >= 5) {
                const size_t first = path.size() / 5 + (spawned * 7) % (path.size() * 3 / 5);
                walk.assign(path.begin() + static_cast<std::ptrdiff_t>(first), path.end());
            }
            BaseMonster* monster = MonsterFactory::createByCode(code, walk);
            if (!monster) continue;
            map->addChild(monster, monster->getLocalZOrder());
            map->liveMonsters()->add(monster);
        }
    }

    // Puts n level-1 towers on spots of their own, spread along the middle lanes of the roads in turn and
    // alternately beside them: every `barracksEvery`-th one a barracks (0: none), whose rally point is the
    // lane point beside it once it is built, the others archer towers (or the kinds of `mix` in turn); false
    // when a tower or spot cannot be made.
    bool addTowers(size_t n, size_t barracksEvery = 0, const std::vector<TowerType>& mix = {}) {
        const RouteTable& roads = map->getPaths();
        if (roads.empty()) return false;
        const size_t perRoad = (n + roads.size() - 1) / roads.size();
        for (size_t i = 0; i < n; ++i) {
            const MonsterPath& lane = roads[i % roads.size()][0];
            if (lane.size() < 5) return false;
            // Evenly from a fifth to four fifths of the way: the stretch on the map, off the lead-in and exit.
            const size_t nth = i / roads.size();
            const size_t k = lane.size() / 5 + nth * (lane.size() * 3 / 5) / perRoad;
            const engine::Vec2 a = lane[k], d = lane[k + 1] - lane[k];
            const float length = std::max(1.0f, std::sqrt(d.x * d.x + d.y * d.y));
            const float side = nth % 2 == 0 ? 1.0f : -1.0f;
            const engine::Vec2 at = a + engine::Vec2(-d.y, d.x) * (side * kTowerSideOffset / length);

            murn::Terrain* spot = murn::Terrain::createTerrain(kDesertSpotStyle);
            const TowerType kind = mix.empty() ? kArcherLvl1 : mix[i % mix.size()];
            const bool barracksKind = !mix.empty() && tower_catalogue::find(kind)->line == TowerLine::Barracks;
            const bool barracks = (barracksEvery > 0 && i % barracksEvery == 0) || barracksKind;
            BaseTower* tower = barracks      ? static_cast<BaseTower*>(BaseBarracksTower::create())
                               : mix.empty() ? SimpleArrowTowerlvl1::create()
                                             : tower_catalogue::create(kind);
            if (!spot || !tower) return false;
            if (barracks) rallies.emplace_back(static_cast<BaseBarracksTower*>(tower), a);
            if (barracksKind) barracksKinds.emplace_back(static_cast<BaseBarracksTower*>(tower), kind);
            if (kind == kMechs || kind == kNecromancer) otherRallies.emplace_back(tower, a);
            spot->setPosition(at);
            spot->setTag(kFirstSpotTag + static_cast<int>(i));
            map->addChild(spot, 1);
            tower->standOn(spot);
            spot->getTerrainImage()->setVisible(false);
        }
        return true;
    }

    // One tower of each kind (and of the `extra` kinds) along the roads, past the barracks' construction and the
    // mechs workshop's assembly, the barracks raised into their kinds and every rally point on the road.
    bool buildEveryKind(bool draw, const char* hero = nullptr, std::initializer_list<TowerType> extra = {}) {
        std::vector<TowerType> kinds;
        for (int kind = 0; kind < kTowerTypeCount; ++kind)
            kinds.push_back(static_cast<TowerType>(kind));
        kinds.insert(kinds.end(), extra.begin(), extra.end());
        if (!start(draw, hero) || !addTowers(kinds.size(), 0, kinds)) return false;
        towerCount = kinds.size();
        auto* director = engine::Director::getInstance();
        for (int i = 0; i < 120; ++i)
            director->mainLoop(kDt);
        raiseBarracks();
        for (int i = 0; i < 60; ++i)
            director->mainLoop(kDt);
        rallyOnRoads();
        return true;
    }

    // The barracks send their soldiers onto the road.
    void rallyOnRoads() {
        for (auto& [tower, point] : rallies)
            tower->setRallyPoint(point);
        for (auto& [tower, point] : otherRallies)
            tower->setRallyPoint(point);
    }

    // Once built, the barracks of a mix change in place into the kinds they stand for.
    void raiseBarracks() {
        for (auto& [tower, kind] : barracksKinds) {
            for (int level = kBarracksLvl1; level < std::min<int>(kind, kBarracksLvl3); ++level)
                tower->updateTower();
            if (kind == kAssassin) tower->update1();
            if (kind == kTemplar) tower->update2();
        }
    }

    // Living soldiers now holding a monster.
    size_t fightingSoldiers() const {
        size_t n = 0;
        for (const auto& rally : rallies)
            for (BaseSoldier* soldier : rally.first->getSoldiers())
                if (!soldier->isDead() && soldier->getNearestMonster() &&
                    soldier->getNearestMonster()->isEngagedBy(soldier))
                    ++n;
        return n;
    }

    // Units fighting now: soldiers (of any kind) and the hero holding a live monster, and living soldiers.
    struct Fighting {
        size_t soldiers = 0, hero = 0, deployed = 0;
    };
    Fighting fighting() const {
        Fighting f;
        for (BaseMonster* monster : map->liveMonsters()->members()) {
            engine::Node* holder = monster->getEngagedBy();
            if (dynamic_cast<BaseHero*>(holder)) ++f.hero;
            if (dynamic_cast<BaseSoldier*>(holder)) ++f.soldiers;
        }
        countSoldiers(map, f.deployed);
        return f;
    }
    static void countSoldiers(const engine::Node* node, size_t& n) {
        for (const engine::Node* child : node->getChildren()) {
            auto* soldier = dynamic_cast<const BaseSoldier*>(child);
            if (soldier && !soldier->isDead()) ++n;
            countSoldiers(child, n);
        }
    }

    void stop() {
        rallies.clear();
        barracksKinds.clear();
        otherRallies.clear();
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
    state.counters["monsters"] = static_cast<double>(bench.map->liveMonsters()->size());
    state.SetItemsProcessed(state.iterations());
    bench.stop();
}

// N archer towers firing at M walkers. The towers are built and past their construction before timing.
void BM_BattleFrameWithTowers(benchmark::State& state) {
    const size_t towers = static_cast<size_t>(state.range(0));
    const size_t n = static_cast<size_t>(state.range(1));
    BattleBench bench;
    if (!bench.start(false) || !bench.addTowers(towers)) {
        state.SkipWithError("the battle or its towers could not be built");
        bench.stop();
        return;
    }
    auto* director = engine::Director::getInstance();
    const int buildFrames = static_cast<int>(std::ceil(SimpleArrowTowerlvl1::kBuildSeconds / kDt)) + 2;
    for (int i = 0; i < buildFrames; ++i)
        director->mainLoop(kDt);
    bench.topUp(n, true);
    bench.killed = 0;
    long frame = 0;
    for (auto _ : state) {
        director->mainLoop(kDt);
        if (++frame % 30 == 0) {
            state.PauseTiming();
            bench.topUp(n, true);
            state.ResumeTiming();
        }
    }
    state.counters["towers"] = static_cast<double>(towers);
    state.counters["monsters"] = static_cast<double>(bench.map->liveMonsters()->size());
    state.counters["kills/frame"] =
        benchmark::Counter(static_cast<double>(bench.killed), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
    bench.stop();
}

// `towers` towers of the kinds that exist, `barracks` of them barracks (three soldiers each, sent onto the
// road beside them), against M walkers that start spread along the lanes.
void BM_BattleFrameWithSoldiers(benchmark::State& state) {
    const size_t towers = static_cast<size_t>(state.range(0));
    const size_t barracks = static_cast<size_t>(state.range(1));
    const size_t n = static_cast<size_t>(state.range(2));
    BattleBench bench;
    const size_t every = barracks > 0 ? std::max<size_t>(1, towers / barracks) : 0;
    if (!bench.start(false) || !bench.addTowers(towers, every)) {
        state.SkipWithError("the battle or its towers could not be built");
        bench.stop();
        return;
    }
    auto* director = engine::Director::getInstance();
    // Built, the soldiers out and sent onto the roads, where the walkers meet them.
    const int buildFrames = static_cast<int>(std::ceil(BaseBarracksTower::kBuildSeconds / kDt)) + 2;
    for (int i = 0; i < buildFrames; ++i)
        director->mainLoop(kDt);
    bench.rallyOnRoads();
    bench.topUp(n, true);
    for (int i = 0; i < 120; ++i)
        director->mainLoop(kDt);
    bench.killed = 0;
    long frame = 0;
    double fighting = 0;
    long samples = 0;
    for (auto _ : state) {
        director->mainLoop(kDt);
        if (++frame % 30 == 0) {
            state.PauseTiming();
            fighting += static_cast<double>(bench.fightingSoldiers());
            ++samples;
            bench.topUp(n, true);
            state.ResumeTiming();
        }
    }
    state.counters["towers"] = static_cast<double>(towers);
    state.counters["soldiers"] = static_cast<double>(bench.rallies.size() * BaseBarracksTower::kSoldierCount);
    state.counters["fighting"] = samples > 0 ? fighting / static_cast<double>(samples) : 0;
    state.counters["monsters"] = static_cast<double>(bench.map->liveMonsters()->size());
    state.SetItemsProcessed(state.iterations());
    bench.stop();
}

// 20 towers of every line that exists at M walkers: every fifth a barracks with its soldiers on the road, the
// others the three basic levels of the archer, mage and artillery lines, the crossbow and the totem, in turn
// (target scans, arrows, bolts, bombs with their splash, axes and totems, soldiers' exchanges).
void BM_BattleFrameMixedTowers(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    const std::vector<TowerType> mix = {kArcherLvl1,    kMageLvl1,      kArtilleryLvl1, kArcherLvl2,
                                        kMageLvl2,      kArtilleryLvl2, kArcherLvl3,    kMageLvl3,
                                        kCossbowHunter, kTotem,         kArtilleryLvl3};
    BattleBench bench;
    if (!bench.start(false) || !bench.addTowers(20, 5, mix)) {
        state.SkipWithError("the battle or its towers could not be built");
        bench.stop();
        return;
    }
    auto* director = engine::Director::getInstance();
    // Past the construction of the first levels, the soldiers sent onto the roads.
    const int buildFrames = static_cast<int>(std::ceil(BaseBarracksTower::kBuildSeconds / kDt)) + 2;
    for (int i = 0; i < std::max(buildFrames, 60); ++i)
        director->mainLoop(kDt);
    bench.rallyOnRoads();
    bench.topUp(n, true);
    bench.killed = 0;
    long frame = 0;
    for (auto _ : state) {
        director->mainLoop(kDt);
        if (++frame % 30 == 0) {
            state.PauseTiming();
            bench.topUp(n, true);
            state.ResumeTiming();
        }
    }
    state.counters["towers"] = 20;
    state.counters["monsters"] = static_cast<double>(bench.map->liveMonsters()->size());
    state.counters["kills/frame"] =
        benchmark::Counter(static_cast<double>(bench.killed), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
    bench.stop();
}

// 20 towers, one of each of the twenty kinds (the barracks raised in place, the mech and the death knight
// sent onto the road with the soldiers), at M walkers: the earthquake's quakes and drills, the arch mage's
// stored bolts and whirlwinds, the necromancer's bolts and skeletons, the mech's bombs, missiles and slicks.
void BM_BattleFrameAllKinds(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    BattleBench bench;
    if (!bench.buildEveryKind(false)) {
        state.SkipWithError("the battle or its towers could not be built");
        bench.stop();
        return;
    }
    auto* director = engine::Director::getInstance();
    bench.topUp(n, true);
    bench.killed = 0;
    long frame = 0;
    for (auto _ : state) {
        director->mainLoop(kDt);
        if (++frame % 30 == 0) {
            state.PauseTiming();
            bench.topUp(n, true);
            state.ResumeTiming();
        }
    }
    state.counters["towers"] = static_cast<double>(bench.towerCount);
    state.counters["monsters"] = static_cast<double>(bench.map->liveMonsters()->size());
    state.counters["kills/frame"] =
        benchmark::Counter(static_cast<double>(bench.killed), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
    bench.stop();
}

// The whole battle at M walkers: one tower of each of the twenty kinds and five more barracks (ten barracks,
// thirty soldiers, sent onto the roads with the mech and the death knight), and the hero sent to a road in
// the middle of the map. Logic only (draw = 0) or drawn offscreen (draw = 1). The counters are means over
// the run: soldiers alive, soldiers and hero holding a monster; and the memory of the mirrored frames.
void BM_BattleFrameWholeBattle(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    const bool draw = state.range(1) != 0;
    BattleBench bench;
    if (!bench.buildEveryKind(draw, "KESTRUN", {kBarracksLvl1, kBarracksLvl2, kBarracksLvl3, kAssassin, kTemplar})) {
        state.SkipWithError("the battle or its towers could not be built");
        bench.stop();
        return;
    }
    auto* hero = dynamic_cast<BaseHero*>(bench.map->getHero());
    if (!hero) {
        state.SkipWithError("the battle has no hero");
        bench.stop();
        return;
    }
    auto* director = engine::Director::getInstance();
    const MonsterPath& lane = bench.map->getPaths()[0][0];
    hero->runToLocation(lane[lane.size() / 2]);
    bench.topUp(n, true);
    for (int i = 0; i < 120; ++i)
        director->mainLoop(kDt);
    long frame = 0;
    double soldiers = 0, fightingSoldiers = 0, fightingHero = 0;
    long samples = 0;
    for (auto _ : state) {
        director->mainLoop(kDt);
        if (++frame % 30 == 0) {
            state.PauseTiming();
            const BattleBench::Fighting f = bench.fighting();
            soldiers += static_cast<double>(f.deployed);
            fightingSoldiers += static_cast<double>(f.soldiers);
            fightingHero += static_cast<double>(f.hero);
            ++samples;
            bench.topUp(n, true);
            state.ResumeTiming();
        }
    }
    const double per = samples > 0 ? 1.0 / static_cast<double>(samples) : 0;
    state.counters["towers"] = static_cast<double>(bench.towerCount);
    state.counters["soldiers"] = soldiers * per;
    state.counters["soldiers fighting"] = fightingSoldiers * per;
    state.counters["hero fighting"] = fightingHero * per;
    // What the mirrored copies of the frames drawn flipped take (drawn runs only).
    state.counters["mirrored KB"] = static_cast<double>(engine::Texture2D::getMirroredBytes()) / 1024.0;
    state.counters["monsters"] = static_cast<double>(bench.map->liveMonsters()->size());
    state.SetItemsProcessed(state.iterations());
    bench.stop();
}

} // namespace

// A late battle (20 towers, 200 walkers) with `taps` taps queued before every frame.
void BM_BattleFrameWithTaps(benchmark::State& state) {
    const int taps = static_cast<int>(state.range(0));
    constexpr size_t kTowers = 20, kWalkers = 200;
    BattleBench bench;
    if (!bench.start(false) || !bench.addTowers(kTowers)) {
        state.SkipWithError("the battle or its towers could not be built");
        bench.stop();
        return;
    }
    auto* director = engine::Director::getInstance();
    const int buildFrames = static_cast<int>(std::ceil(SimpleArrowTowerlvl1::kBuildSeconds / kDt)) + 2;
    for (int i = 0; i < buildFrames; ++i)
        director->mainLoop(kDt);
    bench.topUp(kWalkers, true);
    const uint64_t buildsBefore = director->getEventDispatcher()->getDrawOrderBuilds();
    long frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < taps; ++i) {
            director->queueTouchBegan(i, engine::Vec2(5, 5));
            director->queueTouchEnded(i, engine::Vec2(5, 5));
        }
        director->mainLoop(kDt);
        if (++frame % 30 == 0) {
            state.PauseTiming();
            bench.topUp(kWalkers, true);
            state.ResumeTiming();
        }
    }
    const uint64_t builds = director->getEventDispatcher()->getDrawOrderBuilds() - buildsBefore;
    state.counters["taps"] = taps;
    state.counters["index builds/frame"] =
        benchmark::Counter(static_cast<double>(builds), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
    bench.stop();
}

BENCHMARK(BM_BattleFrame)
    ->ArgNames({"monsters", "draw"})
    ->ArgsProduct({{50, 200, 1000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameMixedTowers)->ArgName("monsters")->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameAllKinds)->ArgName("monsters")->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameWholeBattle)
    ->ArgNames({"monsters", "draw"})
    ->Args({200, 0})
    ->Args({1000, 0})
    ->Args({3200, 0})
    ->Args({200, 1})
    ->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameWithTowers)
    ->ArgNames({"towers", "monsters"})
    ->ArgsProduct({{5, 20}, {50, 200}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameWithTaps)->ArgName("taps")->Arg(0)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameWithSoldiers)
    ->ArgNames({"towers", "barracks", "monsters"})
    ->Args({20, 0, 200})
    ->Args({20, 10, 200})
    ->Unit(benchmark::kMicrosecond);
