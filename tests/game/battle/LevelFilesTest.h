#pragma once
// Battles on the level files the build ships: the build's asset folder with the sheets the battle panels draw
// from loaded, and a new game state for slot 1, cleared again afterwards.
#include <vector>

#include "tests/game/support/GameTest.h"

namespace battle_test {

class LevelFilesTest : public testing_support::GameTest {
protected:
    void SetUp() override;
    // Sheets a test loads besides the towers', the HUD's and the roads'.
    virtual std::vector<const char*> moreSheets() const { return {}; }
};

} // namespace battle_test
