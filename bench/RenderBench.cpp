// Drawing cost per frame: N 64x64 alpha-blended sprites (all moving, every fifth rotated) through our scene
// graph and renderer, against the same sprites drawn with raw SDL_RenderCopyEx calls, both on the offscreen
// software renderer. BM_OursOverRaw runs both in turn and reports the ratios.
// With OSTRAKAL_BENCH_WINDOW=1 both sides draw into a real window instead (run it under
// `xvfb-run -a` where there is no display).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kFrameW = 1138, kFrameH = 640, kSprite = 64;

// Where the frames go: the offscreen software renderer, or a window when OSTRAKAL_BENCH_WINDOW=1.
class Target {
public:
    Target() {
        const char* wanted = std::getenv("OSTRAKAL_BENCH_WINDOW");
        if (wanted && wanted[0] == '1' && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window_ = SDL_CreateWindow("bench", 0, 0, kFrameW, kFrameH, SDL_WINDOW_SHOWN);
            if (window_) renderer_ = engine::SdlRenderer::createForWindow(window_, false);
        }
        if (!renderer_) renderer_ = engine::SdlRenderer::createOffscreen(kFrameW, kFrameH);
    }
    ~Target() {
        renderer_.reset();
        if (window_) SDL_DestroyWindow(window_);
    }
    engine::SdlRenderer* get() const { return renderer_.get(); }
    bool isWindow() const { return window_ != nullptr; }

private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer_;
};

// A soft disc: opaque centre fading to transparent edges, so every sprite blends.
engine::Texture2D* makeDisc() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSprite, kSprite, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < kSprite; ++y) {
        for (int x = 0; x < kSprite; ++x) {
            float dx = x - kSprite / 2.0f + 0.5f, dy = y - kSprite / 2.0f + 0.5f;
            float d = std::sqrt(dx * dx + dy * dy) / (kSprite / 2.0f);
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<uint8_t>(80 + x * 2), p[1] = static_cast<uint8_t>(200 - y * 2), p[2] = 160;
            p[3] = static_cast<uint8_t>(d >= 1 ? 0 : 255 * (1 - d * d));
        }
    }
    return engine::Texture2D::createWithSurface(s);
}

// Where sprite i is in frame f (design points, y up) and its rotation.
struct Placement {
    float x, y, angle;
};
Placement place(int i, long frame) {
    float t = static_cast<float>(frame) * 0.02f;
    float x = std::fmod(static_cast<float>(i * 37 % kFrameW) + t * 60.0f * (1 + i % 3), static_cast<float>(kFrameW));
    float y = static_cast<float>(i * 53 % kFrameH) + 20.0f * std::sin(t + static_cast<float>(i));
    float angle = i % 5 == 0 ? std::fmod(static_cast<float>(i) * 7.0f + t * 90.0f, 360.0f) : 0.0f;
    return {x, y, angle};
}

// The raw side: every sprite through SDL_RenderCopyEx, or (`bestCopy`) the unrotated ones through
// SDL_RenderCopy, the cheapest raw way and what our renderer does.
class RawScene {
public:
    RawScene(int n, bool bestCopy) : n_(n), bestCopy_(bestCopy) {
        disc_ = makeDisc();
        texture_ = disc_->getSdlTexture(target_.get()->getSdlRenderer());
    }
    void frame(long f) {
        SDL_Renderer* sdl = target_.get()->getSdlRenderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < n_; ++i) {
            Placement p = place(i, f);
            SDL_FRect dst{p.x - kSprite / 2.0f, kFrameH - p.y - kSprite / 2.0f, kSprite, kSprite};
            if (bestCopy_ && p.angle == 0)
                SDL_RenderCopyF(sdl, texture_, nullptr, &dst);
            else
                SDL_RenderCopyExF(sdl, texture_, nullptr, &dst, p.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(sdl);
        if (target_.isWindow()) SDL_RenderPresent(sdl);
    }

private:
    int n_;
    bool bestCopy_;
    Target target_;
    engine::RefPtr<engine::Texture2D> disc_;
    SDL_Texture* texture_ = nullptr;
};

// Our side: N sprites in a scene, moved by setPosition/setRotation, drawn by a director frame.
class GraphScene {
public:
    explicit GraphScene(int n) {
        auto* director = engine::Director::getInstance();
        director->reset();
        auto* view = engine::RenderView::createWithRect("bench", engine::Rect(0, 0, kFrameW, kFrameH));
        view->setFrameSize(kFrameW, kFrameH);
        view->setDesignResolutionSize(kFrameW, kFrameH, engine::ResolutionPolicy::ShowAll);
        director->setRenderView(view);
        director->setRenderer(target_.get());
        disc_ = makeDisc();
        auto* scene = engine::Scene::create();
        for (int i = 0; i < n; ++i) {
            engine::Sprite* s = engine::Sprite::createWithTexture(disc_.get());
            scene->addChild(s);
            sprites_.push_back(s);
        }
        director->runWithScene(scene);
        director->mainLoop(1.0f / 60);
    }
    ~GraphScene() {
        auto* director = engine::Director::getInstance();
        director->reset();
        director->setRenderer(nullptr);
        director->setRenderView(nullptr);
    }
    void frame(long f) {
        for (size_t i = 0; i < sprites_.size(); ++i) {
            Placement p = place(static_cast<int>(i), f);
            sprites_[i]->setPosition(p.x, p.y);
            sprites_[i]->setRotation(p.angle);
        }
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    }

private:
    Target target_;
    engine::RefPtr<engine::Texture2D> disc_;
    std::vector<engine::Sprite*> sprites_;
};

void BM_RawSdlSprites(benchmark::State& state) {
    RawScene raw(static_cast<int>(state.range(0)), state.range(1) != 0);
    long f = 0;
    for (auto _ : state)
        raw.frame(f++);
}

void BM_SceneGraphSprites(benchmark::State& state) {
    GraphScene graph(static_cast<int>(state.range(0)));
    long f = 0;
    for (auto _ : state)
        graph.frame(f++);
}

// Both sides in turn, frame by frame, so a change of machine load hits both alike; reports our time over
// each raw time.
void BM_OursOverRaw(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RawScene rawEx(n, false), rawBest(n, true);
    GraphScene graph(n);
    double ours = 0, ex = 0, best = 0;
    long f = 0;
    auto timed = [](auto&& fn) {
        auto start = std::chrono::steady_clock::now();
        fn();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        ex += timed([&] { rawEx.frame(f); });
        ours += timed([&] { graph.frame(f); });
        best += timed([&] { rawBest.frame(f); });
        ++f;
    }
    state.counters["ours_over_raw_copyex"] = ex > 0 ? ours / ex : 0;
    state.counters["ours_over_raw_best"] = best > 0 ? ours / best : 0;
}

} // namespace

BENCHMARK(BM_RawSdlSprites)
    ->ArgsProduct({{1000, 5000}, {0, 1}})
    ->ArgNames({"n", "copy"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneGraphSprites)->Arg(1000)->Arg(5000)->ArgName("n")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursOverRaw)->Arg(1000)->Arg(5000)->ArgName("n")->Unit(benchmark::kMillisecond);
