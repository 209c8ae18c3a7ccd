/*
 * Runs the game in an SDL window and supplies the offscreen renderer for headless runs. In a
 * window, each pass of the loop polls events, turns them into touches and keys queued on the
 * director, applies the script, steps the director and then waits out the rest of the frame. The
 * director is shared by both modes and holds a plain pointer to a renderer owned here, so that
 * pointer has to be cleared before the renderer is destroyed. Screenshots and scene dumps are
 * taken while the director and renderer are still set up.
 */
#include "host/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/events/Event.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/SceneDump.h"
#include "engine/store/UserDefault.h"
#include "host/FrameLog.h"
#include "host/ScriptPlayer.h"

namespace host {

namespace {

// Writes the surface as a PNG; a null surface means that there is no captured frame to save. On
// failure `error` holds a message for the caller to print.
bool savePng(const SDL_Surface* surface, const std::string& path, std::string& error) {
    if (!surface) {
        error = "no frame has been drawn";
        return false;
    }
    // The frames' own formats go straight to libpng, compressed for speed (a screenshot per script line);
    // any other through SDL_image.
    const Uint32 format = surface->format->format;
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGBA32) {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = static_cast<png_uint_32>(surface->w);
        png.height = static_cast<png_uint_32>(surface->h);
        // libpng names formats by byte order in memory. RGBA32 is SDL's alias for that same byte
        // order on any machine, but ARGB8888 is a packed 32-bit value, whose bytes lie as B, G, R,
        // A on a little-endian machine and as A, R, G, B on a big-endian one.
        png.format = format == SDL_PIXELFORMAT_RGBA32  ? PNG_FORMAT_RGBA
                     : SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA
                                                       : PNG_FORMAT_ARGB;
        png.flags = PNG_IMAGE_FLAG_FAST;
        // libpng counts the row stride in components. They are one byte each in these formats, so
        // SDL's pitch in bytes can be passed as it is.
        if (!png_image_write_to_file(&png, path.c_str(), 0, surface->pixels, surface->pitch, nullptr)) {
            error = "cannot write " + path + ": " + png.message;
            return false;
        }
        return true;
    }
    // SDL_image takes a non-const surface pointer, hence the cast.
    if (IMG_SavePNG(const_cast<SDL_Surface*>(surface), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

// Touch ids of real fingers start here so they never clash with the mouse (touch 0).
constexpr int kFirstFingerTouch = 100;

// One window run. It keeps references to the options, the application and the hooks, so all three
// must outlive it, and it owns the window and its renderer from openWindow until shutdown.
class DesktopLoop {
public:
    DesktopLoop(const Options& options, engine::Application& app, const DesktopRunHooks& hooks)
        : options_(options), app_(app), hooks_(hooks) {}
    int run();

private:
    bool openWindow();
    void fitView();
    void handle(const SDL_Event& e);
    void toggleFullscreen();
    void goBackground();
    void goForeground();
    engine::Vec2 toDesign(float windowX, float windowY) const;
    int fingerTouchId(SDL_FingerID finger, bool create);
    // The frame log's line of the frame that started at `frameStart` (performance counter).
    void logFrame(long frame, Uint64 frameStart);
    void shutdown();

    const Options& options_;
    engine::Application& app_;
    const DesktopRunHooks& hooks_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    bool running_ = true;
    // True between a left press and its release, which is what separates a drag from mere
    // hovering.
    bool mouseDown_ = false;
    // Makes the background and foreground calls strictly alternate, however many window events
    // report the same change.
    bool background_ = false;
    // Maps SDL's finger ids, which can be large 64-bit values, to the small int ids the director
    // gets. An entry lives from finger down to finger up.
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = kFirstFingerTouch;
    FrameLog frameLog_;
    // Present count at the last logged present. While it is 0 there is no earlier present to
    // measure from.
    uint64_t loggedPresents_ = 0;
    Uint64 lastPresentEnd_ = 0;
};

// Every failure path undoes what was set up before it, so run() can return at once without calling
// shutdown().
bool DesktopLoop::openWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr,
                     "ostrakal: cannot open a window (%s). Is there a display? Run it under a virtual display "
                     "(xvfb-run -a ostrakal ...) or with --headless to play without a window.\n",
                     SDL_GetError());
        return false;
    }
    // With no display SDL falls back to its invisible drivers; a window nobody sees is no window.
    const char* driver = SDL_GetCurrentVideoDriver();
    // An invisible driver is accepted only when it was asked for by name: SDL_VIDEODRIVER=dummy
    // with the dummy driver goes on, while the same driver picked by SDL itself is refused.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && !(asked && std::strcmp(asked, driver) == 0)) {
        std::fprintf(stderr, "ostrakal: cannot open a window: no display found. Run it under a virtual display "
                             "(xvfb-run -a ostrakal ...) or with --headless to play without a window.\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Ostrakal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.windowWidth,
                               options_.windowHeight, flags);
    std::string error;
    if (window_)
        renderer_ = engine::SdlRenderer::createForWindow(window_, true, &error);
    else
        error = SDL_GetError();
    // Covers both failures, no window and no renderer, with `error` filled by whichever step
    // failed. The window may exist here and has to go before the video subsystem is closed.
    if (!renderer_) {
        std::fprintf(stderr,
                     "ostrakal: cannot open a window (%s). Run it under a virtual display (xvfb-run -a ostrakal ...) "
                     "or with --headless to play without a window.\n",
                     error.c_str());
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    engine::Log::debug("window on video driver %s", driver ? driver : "(none)");
    return true;
}

// The view's frame is the window's drawable size in pixels; the design fit follows it.
void DesktopLoop::fitView() {
    engine::RenderView* view = engine::Director::getInstance()->getRenderView();
    if (!view || !renderer_) return;
    int w = renderer_->getOutputWidth(), h = renderer_->getOutputHeight();
    // A size of zero is ignored, so the view keeps its last usable frame.
    if (w > 0 && h > 0) view->setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

// Converts window coordinates to design points in two steps, because a high-DPI window has more
// pixels than coordinate units. In a window 1138 units wide with a 2276 pixel output, sx is 2, so
// x = 100 becomes pixel 200 before the view maps it to the design.
engine::Vec2 DesktopLoop::toDesign(float windowX, float windowY) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // The fallback to 1 avoids a division by zero when the window reports no size.
    float sx = static_cast<float>(renderer_->getOutputWidth()) / static_cast<float>(ww > 0 ? ww : 1);
    float sy = static_cast<float>(renderer_->getOutputHeight()) / static_cast<float>(wh > 0 ? wh : 1);
    engine::RenderView* view = engine::Director::getInstance()->getRenderView();
    return view ? view->windowToDesign(windowX * sx, windowY * sy) : engine::Vec2(windowX * sx, windowY * sy);
}

// Returns the touch id of a finger, handing out a new one only when `create` is set and otherwise
// -1 for an unknown finger. Ids are not reused within a run: the first two fingers get 100 and
// 101, and the first one lifted and put down again gets 102.
int DesktopLoop::fingerTouchId(SDL_FingerID finger, bool create) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    int id = nextFinger_++;
    fingers_[finger] = id;
    return id;
}

void DesktopLoop::toggleFullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the plain fullscreen bit too, so either kind of
    // fullscreen counts as full here.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    fitView();
}

// Minimizing a window can send both a focus loss and a minimize event; the early return lets only
// the first of them reach the application.
void DesktopLoop::goBackground() {
    if (background_) return;
    background_ = true;
    app_.applicationDidEnterBackground();
    // The frame loop may stop now; what the player earned so far goes to disk at once.
    engine::UserDefault::getInstance()->flush();
}

void DesktopLoop::goForeground() {
    if (!background_) return;
    background_ = false;
    app_.applicationWillEnterForeground();
}

// Translates one SDL event. Touches and the Back key are queued on the director rather than acted
// on here, while window changes and the fullscreen keys take effect at once.
void DesktopLoop::handle(const SDL_Event& e) {
    engine::Director* director = engine::Director::getInstance();
    switch (e.type) {
    case SDL_QUIT:
        running_ = false;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            fitView();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            goBackground();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            goForeground();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            running_ = false;
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL can also send mouse events made up from touches. They are dropped here and in the
        // two cases below, or one finger would arrive twice, as touch 0 and under its own id.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        director->queueTouchBegan(0, toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        director->queueTouchMoved(0, toDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        // A release counts only after a press seen here, so the director gets no end for a touch
        // that never began.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        director->queueTouchEnded(0, toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        // SDL reports finger positions as fractions of the window. They are scaled to window units
        // first because toDesign expects those: 0.5 in a window 1138 wide is 569.
        engine::Vec2 p = toDesign(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
        int id = fingerTouchId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        // A move or lift without a recorded finger down has no touch to belong to.
        if (id < 0) break;
        if (e.type == SDL_FINGERDOWN)
            director->queueTouchBegan(id, p);
        else if (e.type == SDL_FINGERMOTION)
            director->queueTouchMoved(id, p);
        else {
            director->queueTouchEnded(id, p);
            // Forgotten after its end is queued, so a later finger down with the same SDL id
            // starts a new touch.
            fingers_.erase(e.tfinger.fingerId);
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        SDL_Keycode key = e.key.keysym.sym;
        bool down = e.type == SDL_KEYDOWN;
        if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) {
            // Both press and release are passed on, but repeats are not: holding Escape gives a
            // single Back press.
            if (!e.key.repeat) director->queueKey(engine::KeyCode::Back, down);
        } else if (down && !e.key.repeat &&
                   (key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
            toggleFullscreen();
        }
        break;
    }
    default:
        break;
    }
}

// Logs one frame. Work ends where the present starts, so time spent waiting inside the present is
// left out; a frame that presented nothing is measured up to now instead and gets no interval.
void DesktopLoop::logFrame(long frame, Uint64 frameStart) {
    if (!frameLog_.isOpen()) return;
    const double msPerTick = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    // A changed count is the sign that this frame reached the screen; the renderer's present times
    // would otherwise belong to an earlier frame.
    const bool presented = renderer_->getPresentCount() != loggedPresents_;
    const Uint64 workEnd = presented ? renderer_->getPresentStart() : SDL_GetPerformanceCounter();
    double sincePresent = -1;
    // The first present has no predecessor, so -1 stays and the log shows "-". This must run
    // before lastPresentEnd_ is overwritten below.
    if (presented && loggedPresents_ > 0)
        sincePresent = static_cast<double>(renderer_->getPresentEnd() - lastPresentEnd_) * msPerTick;
    // A frame without a present leaves both values alone, so the next interval spans the frames in
    // between.
    if (presented) {
        loggedPresents_ = renderer_->getPresentCount();
        lastPresentEnd_ = renderer_->getPresentEnd();
    }
    frameLog_.write(frame, static_cast<double>(workEnd - frameStart) * msPerTick, sincePresent);
}

// The order matters: settings are flushed and the director reset while the renderer still exists,
// the director then lets go of its pointer, and the renderer is destroyed before the window it was
// created for.
void DesktopLoop::shutdown() {
    engine::Director* director = engine::Director::getInstance();
    engine::UserDefault::getInstance()->flush();
    director->reset();
    director->setRenderer(nullptr);
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Returns 0 on success, 1 when the window or the game cannot start or an output fails, and 2 for
// an unusable frame log or script file.
int DesktopLoop::run() {
    std::string logError;
    // Opened before the window, so a bad path ends the run before anything appears on screen.
    if (!options_.frameLogFile.empty() && !frameLog_.open(options_.frameLogFile, logError)) {
        std::fprintf(stderr, "ostrakal: bad --frame-log %s: %s\n", options_.frameLogFile.c_str(), logError.c_str());
        return 2;
    }
    if (!openWindow()) return 1;
    engine::Director* director = engine::Director::getInstance();
    if (!director->getRenderView()) {
        // The game keeps a view it finds; it sees the window's real frame size when choosing its fit.
        float w = static_cast<float>(renderer_->getOutputWidth()), h = static_cast<float>(renderer_->getOutputHeight());
        auto* view = engine::RenderView::createWithRect("Ostrakal", engine::Rect(0, 0, w, h), 1.0f);
        view->setFrameSize(w, h);
        director->setRenderView(view);
    }
    app_.initGLContextAttrs();
    if (!app_.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "ostrakal: the game failed to start\n");
        shutdown();
        return 1;
    }
    // Fitted again after the launch, so the view's frame matches the window whatever the launch
    // did to it.
    fitView();
    // The director only borrows the renderer; shutdown() takes it back. From here on, each error
    // exit has to go through shutdown().
    director->setRenderer(renderer_.get());

    ScriptPlayer script;
    std::string error;
    if (!options_.scriptFile.empty() && !script.load(options_.scriptFile, error)) {
        std::fprintf(stderr, "ostrakal: %s\n", error.c_str());
        shutdown();
        return 2;
    }
    // Capturing has to be switched on before the first frame, since the shots are taken from the
    // renderer's last captured frame.
    bool wantShot = !hooks_.screenshotFile.empty() || !options_.screenshotFile.empty() || script.needsScreenshots();
    renderer_->setCaptureFrames(wantShot);
    bool ok = true;
    auto shot = [this](const std::string& path) {
        std::string err;
        if (savePng(renderer_->getLastFrame(), path, err)) return true;
        std::fprintf(stderr, "ostrakal: %s\n", err.c_str());
        return false;
    };
    auto dump = [](const std::string& path) {
        std::string err;
        if (engine::SceneDump::writeDirector(path, &err)) return true;
        std::fprintf(stderr, "ostrakal: %s\n", err.c_str());
        return false;
    };

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double gameTime = 0;
    long frame = 0;
    while (running_ && !director->hasEnded()) {
        // The three limits are tested before a frame starts, so a limit of 0 runs no frame, and
        // whichever is reached first ends the run.
        if (hooks_.maxFrames >= 0 && frame >= hooks_.maxFrames) break;
        if (options_.frames >= 0 && frame >= options_.frames) break;
        if (options_.seconds >= 0 && gameTime >= options_.seconds) break;
        // Called before the events are polled, so events the hook pushes are handled in this same
        // frame.
        if (hooks_.beforeFrame) hooks_.beforeFrame(frame, window_);
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            handle(e);
        if (!running_) break;
        Uint64 now = SDL_GetPerformanceCounter();
        // Script times count the steps the game takes, so a slow frame (clamped by the director) does not
        // run the script ahead of the game.
        double dt =
            std::min(static_cast<double>(now - last) / frequency, static_cast<double>(engine::Director::kMaxDelta));
        last = now;
        // The call stands before `&& ok` on purpose: the script must run even after an earlier
        // failure, while that failure still sticks. The final shots and the dump below use the
        // same form.
        ok = script.apply(gameTime, dump, shot) && ok;
        director->mainLoop(static_cast<float>(dt));
        // Logged before the delay below, so idle waiting does not count as the frame's work.
        logFrame(frame, frameStart);
        gameTime += dt;
        ++frame;
        // Without vsync (or while the frame loop is stopped) keep to about 60 frames a second.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        // The cast drops the fraction of a millisecond: a frame that took 10 ms has about 6.67 ms
        // left and waits 6.
        if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
    }
    // Taken before shutdown(), which resets the director and destroys the renderer that these
    // outputs read.
    if (!hooks_.screenshotFile.empty()) ok = shot(hooks_.screenshotFile) && ok;
    if (!options_.screenshotFile.empty()) ok = shot(options_.screenshotFile) && ok;
    if (!options_.dumpSceneFile.empty()) ok = dump(options_.dumpSceneFile) && ok;
    shutdown();
    return ok ? 0 : 1;
}

} // namespace

int runDesktop(const Options& options, engine::Application& app) {
    // The temporary hooks live until this whole call returns, which is long enough for the loop's
    // reference to them.
    return runDesktop(options, app, DesktopRunHooks{});
}

int runDesktop(const Options& options, engine::Application& app, const DesktopRunHooks& hooks) {
    DesktopLoop loop(options, app, hooks);
    return loop.run();
}

// --- headless ---

struct HeadlessRenderer::Impl {
    // Set by start(). Without it attach() does nothing, so a caller that draws nothing can still
    // call attach() and detach().
    bool started = false;
    std::unique_ptr<engine::SdlRenderer> renderer;
};

HeadlessRenderer::HeadlessRenderer() : impl_(std::make_unique<Impl>()) {}

HeadlessRenderer::~HeadlessRenderer() {
    detach();
}

bool HeadlessRenderer::start(std::string&) {
    // The software renderer needs no video driver: nothing to open until the view exists.
    impl_->started = true;
    return true;
}

// Has to come after the application has launched, because the frame size is taken from the view's
// design size. A second call while a renderer exists changes nothing.
void HeadlessRenderer::attach() {
    if (!impl_->started || impl_->renderer) return;
    engine::Director* director = engine::Director::getInstance();
    // Used only when there is no view to ask.
    engine::Size frame(1138, 640);
    if (engine::RenderView* view = director->getRenderView()) {
        // The frame at the design size: every picture is drawn 1:1, never through the scaled path.
        const engine::Size design = view->getDesignResolutionSize();
        if (design.width >= 1 && design.height >= 1) {
            view->setFrameSize(std::round(design.width), std::round(design.height));
        }
        frame = view->getFrameSize();
    }
    std::string error;
    // Adding 0.5 makes the casts round to the nearest pixel instead of cutting off: 639.9 becomes
    // 640.
    impl_->renderer = engine::SdlRenderer::createOffscreen(static_cast<int>(frame.width + 0.5f),
                                                           static_cast<int>(frame.height + 0.5f), &error);
    // The failure is only logged here; a later screenshot() finds no renderer and reports the
    // error to its caller.
    if (!impl_->renderer) {
        engine::Log::error("headless renderer: %s", error.c_str());
        return;
    }
    director->setRenderer(impl_->renderer.get());
}

// Can be called repeatedly; the destructor calls it again after an explicit detach. The director's
// pointer is cleared only if it still names this renderer, so one set by somebody else stays.
void HeadlessRenderer::detach() {
    if (!impl_ || !impl_->renderer) return;
    engine::Director* director = engine::Director::getInstance();
    if (director->getRenderer() == impl_->renderer.get()) director->setRenderer(nullptr);
    impl_->renderer.reset();
}

bool HeadlessRenderer::screenshot(const std::string& path, std::string& error) {
    if (!impl_->renderer) {
        error = "no renderer for the screenshot";
        return false;
    }
    return savePng(impl_->renderer->getLastFrame(), path, error);
}

engine::SdlRenderer* HeadlessRenderer::getRenderer() const {
    return impl_->renderer.get();
}

} // namespace host
