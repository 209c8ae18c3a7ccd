// Test entry point: quiet log unless OSTRAKAL_TEST_LOG=1, headless SDL drivers, and the autorelease pool
// drained after every test (a test without the engine fixture runs no frame that would drain it).
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/base/ApplicationName.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace {
class DrainPoolAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::getInstance().drain(); }
};
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const char* verbose = std::getenv("OSTRAKAL_TEST_LOG");
    engine::Log::setQuiet(!(verbose && verbose[0] == '1'));
    // The name the game gives itself, so captured log lines read as in the game.
    engine::setApplicationName("ostrakal");
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
    return RUN_ALL_TESTS();
}
