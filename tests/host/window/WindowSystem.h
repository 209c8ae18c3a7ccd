#pragma once
// What a window really runs on: SDL's video driver and whether the window is an X11 window on an open display.
// Kept apart from the tests because the X11 headers define macros (None, Status, Bool) that clash with theirs.
#include <string>

struct SDL_Window;

namespace window_testing {

struct WindowSystem {
    std::string driver;
    bool x11Window = false;
};

WindowSystem windowSystemOf(SDL_Window* window);

} // namespace window_testing
