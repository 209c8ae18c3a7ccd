#pragma once
// Pixel tests: an offscreen software renderer (no display) of kSize x kSize pixels, design = frame,
// so one design point is one pixel. pixel(x, y) reads with y up like the scene.
#include <SDL.h>

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

// A w x h picture of one colour, or of `left` / `right` halves (or `top` / `bottom` when `vertical`).
inline SDL_Surface* makeSurface(int w, int h, engine::Color4B left, engine::Color4B right, bool vertical = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool first = vertical ? y < h / 2 : x < w / 2;
            const engine::Color4B& c = first ? left : right;
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    return s;
}

inline engine::Texture2D* makeTexture(int w, int h, engine::Color4B c) {
    return engine::Texture2D::createWithSurface(makeSurface(w, h, c, c));
}

inline engine::Texture2D* makeTexture(int w, int h, engine::Color4B a, engine::Color4B b, bool vertical = false) {
    return engine::Texture2D::createWithSurface(makeSurface(w, h, a, b, vertical));
}

constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kBlue{0, 0, 255, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};

class OffscreenTest : public EngineTest {
protected:
    static constexpr int kSize = 200;

    void SetUp() override {
        EngineTest::SetUp();
        previousView_ = engine::Director::getInstance()->getRenderView();
        useView(kSize, kSize, kSize, kSize);
    }

    void TearDown() override {
        engine::Director::getInstance()->setRenderer(nullptr);
        renderer_.reset();
        EngineTest::TearDown();
        engine::Director::getInstance()->setRenderView(previousView_.get());
    }

    // A frame of fw x fh pixels showing a design area of dw x dh (show-all).
    void useView(int fw, int fh, int dw, int dh) {
        auto* director = engine::Director::getInstance();
        director->setRenderer(nullptr);
        auto* view = engine::RenderView::createWithRect("test", engine::Rect(0, 0, float(fw), float(fh)));
        view->setFrameSize(float(fw), float(fh));
        view->setDesignResolutionSize(float(dw), float(dh), engine::ResolutionPolicy::ShowAll);
        director->setRenderView(view);
        renderer_ = engine::SdlRenderer::createOffscreen(fw, fh);
        ASSERT_TRUE(renderer_);
        director->setRenderer(renderer_.get());
        height_ = fh;
    }

    // The pixel at frame pixel column x, row y counted from the bottom.
    engine::Color4B pixel(int x, int y) const { return renderer_->readPixel(x, height_ - 1 - y); }

    std::unique_ptr<engine::SdlRenderer> renderer_;
    engine::RefPtr<engine::RenderView> previousView_;
    int height_ = kSize;
};

} // namespace testing_support

namespace engine {
inline std::ostream& operator<<(std::ostream& os, const Color4B& c) {
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine
