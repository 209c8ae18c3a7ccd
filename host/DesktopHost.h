#pragma once
// The desktop window host and the offscreen renderer used by headless screenshots.
#include <string>

#include "engine/platform/Application.h"
#include "host/CommandLine.h"

namespace host {

// Opens the window and runs the game until it ends or the window closes.
int runDesktop(const Options& options, engine::Application& app);

// Headless drawing for screenshots (software renderer on a surface; no display needed).
class HeadlessRenderer {
public:
    HeadlessRenderer();
    ~HeadlessRenderer();
    bool start(std::string& error);
    // Hands the renderer to the director once the view exists.
    void attach();
    void detach();
    bool screenshot(const std::string& path, std::string& error);

private:
    struct Impl;
    Impl* impl_ = nullptr;
};

} // namespace host
