#include "host/DesktopHost.h"

#include <cstdio>

namespace host {

// The window and the offscreen renderer arrive with the media layer; until then both report it.
struct HeadlessRenderer::Impl {};

HeadlessRenderer::HeadlessRenderer() = default;
HeadlessRenderer::~HeadlessRenderer() = default;

bool HeadlessRenderer::start(std::string& error) {
    error = "screenshots need the drawing layer, which this build does not have yet";
    return false;
}

void HeadlessRenderer::attach() {}
void HeadlessRenderer::detach() {}

bool HeadlessRenderer::screenshot(const std::string&, std::string& error) {
    error = "no renderer";
    return false;
}

int runDesktop(const Options&, engine::Application&) {
    std::fprintf(stderr, "ostrakal: the window host is not built yet; run with --headless\n");
    return 1;
}

} // namespace host
