/*
 * Forwards the static device calls to one replaceable backend, which starts out as a
 * DesktopDevice.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace engine {

namespace {
// Built on first use, so a call made during static initialisation already finds a backend.
std::unique_ptr<DeviceBackend>& current() {
    static std::unique_ptr<DeviceBackend> backend = std::make_unique<DesktopDevice>();
    return backend;
}
} // namespace

void Device::vibrate(float seconds) {
    backend().vibrate(seconds);
}
void Device::openURL(const std::string& url) {
    backend().openURL(url);
}
void Device::endApplication() {
    backend().endApplication();
}
void Device::setBackend(std::unique_ptr<DeviceBackend> b) {
    // Null brings the desktop backend back, so backend() can dereference without a check. The old
    // backend is destroyed here, and references taken from backend() end with it.
    current() = b ? std::move(b) : std::make_unique<DesktopDevice>();
}
DeviceBackend& Device::backend() {
    return *current();
}

void DesktopDevice::vibrate(float seconds) {
    Log::debug("vibrate %.2f s", seconds);
}

void DesktopDevice::openURL(const std::string& url) {
    Log::debug("open url %s", url.c_str());
    // Without SDL's video subsystem the request is only logged.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_OpenURL(url.c_str()) != 0) Log::error("open url failed: %s", SDL_GetError());
}

void DesktopDevice::endApplication() {
    Director::getInstance()->end();
}

} // namespace engine
