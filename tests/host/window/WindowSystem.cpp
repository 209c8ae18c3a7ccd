/*
 * Reports SDL's current video driver and whether the window has live X11 handles; without them the
 * defaults stand.
 */
#include "tests/host/window/WindowSystem.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace window_testing {

WindowSystem windowSystemOf(SDL_Window* window) {
    WindowSystem system;
    if (const char* name = SDL_GetCurrentVideoDriver()) system.driver = name;
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before the query.
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
#if defined(SDL_VIDEO_DRIVER_X11)
        system.x11Window = info.info.x11.display != nullptr && info.info.x11.window != 0;
#endif
    }
    return system;
}

} // namespace window_testing
