/*
 * Resets the game state around a test, both times while the engine fixture is up.
 */
#include "tests/game/support/GameTest.h"

#include "frame/GameManager.h"

namespace testing_support {

void GameTest::SetUp() {
    EngineTest::SetUp();
    GameManager::getInstance()->reset();
}

void GameTest::TearDown() {
    GameManager::getInstance()->reset();
    EngineTest::TearDown();
}

} // namespace testing_support
