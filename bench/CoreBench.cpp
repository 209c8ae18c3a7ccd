// Engine core per frame: N nodes, each running an action and a per-frame update, headless (no drawing).
#include <benchmark/benchmark.h>

#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

// A minimal endless interval action that drifts its target, standing in for a move.
class Drift : public engine::ActionInterval {
public:
    static Drift* make() {
        auto* d = new Drift();
        // The done check in ActionInterval::step() allows a tolerance of 1e-6 times the duration,
        // here 1000 seconds, which still leaves an end that no run of 1/60 second frames comes
        // near.
        d->initWithDuration(1e9f);
        d->autorelease();
        return d;
    }
    Drift* clone() const override { return make(); }
    void update(float) override {
        engine::Vec2 p = getTarget()->getPosition();
        // Progress moves by less than 1e-10 per frame here, so the shift is a fixed amount instead
        // of a fraction of a path.
        getTarget()->setPosition(p.x + 0.01f, p.y);
    }
};

class Walker : public engine::Node {
public:
    static Walker* make() {
        auto* w = new Walker();
        w->init();
        w->autorelease();
        return w;
    }
    void update(float dt) override { phase_ += dt; }

private:
    float phase_ = 0;
};

void BM_CoreFrame(benchmark::State& state) {
    auto* director = engine::Director::getInstance();
    director->reset();
    director->setRenderer(nullptr);
    auto* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Walker* w = Walker::make();
        scene->addChild(w);
        w->scheduleUpdate();
        w->runAction(Drift::make());
    }
    // One untimed frame after filling the scene keeps first-frame work on the new nodes out of the
    // measurement.
    director->mainLoop(1.0f / 60);
    for (auto _ : state)
        director->mainLoop(1.0f / 60);
    // The result is time divided by n times iterations, in seconds: 1000 nodes at 50 microseconds
    // per frame give 5e-8, or 50 ns.
    state.counters["ns_per_node"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    director->reset();
}

BENCHMARK(BM_CoreFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
