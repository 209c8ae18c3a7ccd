/*
 * Runs the base setup, then moves the asset root before loading any sheet, because the sheet names
 * are relative to it. A subclass's sheets follow the three fixed ones, and the game state comes
 * last.
 */
#include "tests/game/battle/LevelFilesTest.h"

#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "frame/GameManager.h"

namespace battle_test {

void LevelFilesTest::SetUp() {
    GameTest::SetUp();
    engine::FileUtils::getInstance()->setAssetRoot(std::string(OSTRAKAL_BINARY_DIR) + "/assets");
    std::vector<const char*> sheets = {"towers-hd.plist", "ingame_gui-hd.plist", "road.plist"};
    for (const char* sheet : moreSheets())
        sheets.push_back(sheet);
    for (const char* sheet : sheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    GameManager::getInstance()->setInstance(1);
}

} // namespace battle_test
