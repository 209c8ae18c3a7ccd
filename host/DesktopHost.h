#pragma once
// The desktop window host and the offscreen renderer used by headless screenshots.
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "host/CommandLine.h"

struct SDL_Window;

namespace engine {
class SdlRenderer;
}

namespace host {

// Extra control over a desktop run, for tests and tools: a hook before every frame (it may push SDL
// events), a frame limit and a screenshot of the last frame.
struct DesktopRunHooks {
    std::function<void(long frame, SDL_Window* window)> beforeFrame;
    long maxFrames = -1;        // < 0: until the window closes or the game ends
    std::string screenshotFile; // written after the last frame when not empty
};

// Opens the window and runs the game until it ends or the window closes. With no display it prints a
// message pointing at --headless and returns 1.
int runDesktop(const Options& options, engine::Application& app);
int runDesktop(const Options& options, engine::Application& app, const DesktopRunHooks& hooks);

// Headless drawing for screenshots (software renderer on a surface at the design size; no display needed).
class HeadlessRenderer {
public:
    HeadlessRenderer();
    ~HeadlessRenderer();
    bool start(std::string& error);
    // Sets the view's frame to its design size and hands a renderer of that size to the director.
    void attach();
    void detach();
    // PNG of the last frame drawn.
    bool screenshot(const std::string& path, std::string& error);
    engine::SdlRenderer* getRenderer() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace host
