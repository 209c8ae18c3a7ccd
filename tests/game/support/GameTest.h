#pragma once
// The shared fixture of the game's tests: the headless engine of EngineTest, and the game state as on first
// use (no slot, no gold or lives) before and after every test.
#include "tests/support/EngineFixture.h"

namespace testing_support {

class GameTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace testing_support
