// Test entry point: quiet log unless OSTRAKAL_TEST_LOG=1, headless SDL drivers.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const char* verbose = std::getenv("OSTRAKAL_TEST_LOG");
    engine::Log::setQuiet(!(verbose && verbose[0] == '1'));
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return RUN_ALL_TESTS();
}
