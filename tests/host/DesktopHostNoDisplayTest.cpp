#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Application.h"
#include "host/DesktopHost.h"

namespace {

// Counts launches; the host must not get that far without a display.
class CountingApplication : public engine::Application {
public:
    int launches = 0;
    bool applicationDidFinishLaunching() override {
        launches++;
        return true;
    }
};

TEST(DesktopHostNoDisplay, SaysSoAndPointsAtAVirtualDisplayAndHeadless) {
    // No display of any kind: SDL would fall back to an invisible driver, which is no window either.
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : names) {
        if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
        unsetenv(name);
    }
    host::Options options;
    CountingApplication app;
    testing::internal::CaptureStderr();
    int rc = host::runDesktop(options, app);
    std::string err = testing::internal::GetCapturedStderr();
    for (const auto& [name, value] : saved)
        setenv(name.c_str(), value.c_str(), 1);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
    EXPECT_NE(err.find("xvfb-run"), std::string::npos) << err;
    EXPECT_EQ(app.launches, 0) << "the game is not launched";
}

} // namespace
