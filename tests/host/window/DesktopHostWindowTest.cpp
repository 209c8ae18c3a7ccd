/*
 * Runs the desktop host with a real SDL window for 30 frames and checks the whole path from mouse
 * event to button and from scene to screenshot. The host launches ButtonApplication, which builds
 * the scene; a hook called before each frame then pushes mouse events and reads pixels at chosen
 * frame numbers. What the hook and the application gather is checked only after the run has
 * returned. The fixture takes the render view away from the shared Director beforehand and gives
 * it back afterwards.
 */
#include "host/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/host/window/WindowSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// One scene: a grey background and a red 200x100 button in the middle that counts clicks.
class ButtonApplication : public Application {
public:
    int pressed = 0, clicked = 0;
    Size frameAtLaunch;

    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        RenderView* view = director->getRenderView();
        // Read before the design resolution is set, so the test sees the size the host gave the
        // window.
        frameAtLaunch = view->getFrameSize();
        view->setDesignResolutionSize(1200, 640, ResolutionPolicy::ShowAll);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(60, 60, 60, 255)));
        SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
        Sprite* button = Sprite::createWithTexture(Texture2D::createWithSurface(red));
        button->setPosition(600, 320);
        scene->addChild(button);
        auto* listener = EventListenerTouchOneByOne::create();
        // The touch is converted to the button's own space, where its rectangle starts at (0, 0)
        // and measures 200x100. Adding the bool counts 1 for a hit and 0 for a miss.
        listener->onTouchBegan = [this, button](Touch* t, Event*) {
            Vec2 p = button->convertTouchToNodeSpace(t);
            bool inside = Rect(Vec2(), button->getContentSize()).containsPoint(p);
            pressed += inside;
            return inside;
        };
        // A click needs the release inside as well: pressing on the button and letting go beside
        // it leaves clicked at 0.
        listener->onTouchEnded = [this, button](Touch* t, Event*) {
            Vec2 p = button->convertTouchToNodeSpace(t);
            if (Rect(Vec2(), button->getContentSize()).containsPoint(p)) ++clicked;
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
        director->runWithScene(scene);
        return true;
    }
};

// Queues a left-button event as if it came from the mouse. Coordinates are window pixels from the
// top left, and the window id ties the event to the host's window. SDL copies the event into its
// queue, so the local may go out of scope.
void pushMouse(Uint32 type, SDL_Window* window, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

class DesktopHostWindow : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The reference held here keeps the view alive while the Director has none.
        previousView_ = Director::getInstance()->getRenderView();
        Director::getInstance()->setRenderView(nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Comes after the base class has reset the Director, so the view is back in place for
        // whatever test runs next.
        Director::getInstance()->setRenderView(previousView_.get());
    }
    RefPtr<RenderView> previousView_;
};

TEST_F(DesktopHostWindow, OpensAWindowAClickReachesTheButtonAndAScreenshotIsTaken) {
    std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("ostrakal_desktop_" + std::to_string(::getpid()) + ".png");
    host::Options options;
    ButtonApplication app;
    host::DesktopRunHooks hooks;
    hooks.maxFrames = 30;
    hooks.screenshotFile = shot.string();
    // The window is 1138x640 showing 1200x640: scale 1138/1200, no bars above or below. The button's
    // centre (600, 320) is at the window's centre.
    // The render texture on the window's renderer: a transparent and an opaque pixel read back.
    Color4B opaque, transparent;
    // Which video driver and window system the window really got.
    window_testing::WindowSystem system;
    // Captures locals by reference, which works because runDesktop returns before they go out of
    // scope. The window is only at hand inside this hook, so its driver is recorded here for the
    // checks below.
    hooks.beforeFrame = [&](long frame, SDL_Window* window) {
        if (frame == 1) system = window_testing::windowSystemOf(window);
        if (frame == 5) {
            RenderTexture* rt = RenderTexture::create(16, 16);
            SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
            Sprite* s = Sprite::createWithTexture(Texture2D::createWithSurface(red));
            s->setAnchorPoint(Vec2(0, 0));
            rt->begin();
            rt->clear(0, 0, 0, 0);
            rt->drawNode(s);
            rt->end();
            // The 8x8 sprite sits in the bottom left quarter of the 16x16 texture. Rows are
            // counted from the top, so (2, 13) falls on the sprite and (13, 2) on the cleared
            // part.
            opaque = rt->readPixel(2, 13);
            transparent = rt->readPixel(13, 2);
        }
        // 569 is half of 1138. The release two frames later is 3 pixels right and 2 down, still
        // well inside a button that is about 190 pixels wide on screen.
        if (frame == 10) pushMouse(SDL_MOUSEBUTTONDOWN, window, 569, 320);
        if (frame == 12) pushMouse(SDL_MOUSEBUTTONUP, window, 572, 322);
    };
    ASSERT_EQ(host::runDesktop(options, app, hooks), 0);
    // A real X server took the window, not one of SDL's invisible drivers.
    EXPECT_EQ(system.driver, "x11");
    EXPECT_TRUE(system.x11Window) << "an X11 window on an open display";
    const char* display = std::getenv("DISPLAY");
    EXPECT_TRUE(display && display[0]) << "run under an X server (xvfb-run)";
    EXPECT_EQ(app.frameAtLaunch, Size(1138, 640));
    EXPECT_EQ(app.pressed, 1);
    EXPECT_EQ(app.clicked, 1);
    EXPECT_EQ(opaque, Color4B(255, 0, 0, 255));
    EXPECT_EQ(transparent.a, 0);

    SDL_Surface* image = IMG_Load(shot.string().c_str());
    ASSERT_NE(image, nullptr) << "screenshot written";
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(image);
    auto at = [&](int x, int y) {
        // Rows are pitch bytes apart, which may be more than width times 4. RGBA32 fixes the byte
        // order as red, green, blue, alpha on any machine.
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    EXPECT_EQ(rgba->w, 1138);
    EXPECT_EQ(at(569, 320), Color4B(255, 0, 0, 255)) << "the button";
    EXPECT_EQ(at(20, 20), Color4B(60, 60, 60, 255)) << "the background";
    SDL_FreeSurface(rgba);
    std::filesystem::remove(shot);
}

} // namespace
