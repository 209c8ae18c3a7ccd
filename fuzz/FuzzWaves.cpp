// The wave file reader: any bytes as the wave file of level 1, loaded with the level's shipped route file
// (copied next to it on first use) so that the entry checks run against real roads.
#include <filesystem>
#include <string>

#include "battle/LevelData.h"
#include "engine/assets/FileUtils.h"
#include "fuzz/FuzzSupport.h"

#ifndef OSTRAKAL_DATA_DIR
#error "OSTRAKAL_DATA_DIR names the shipped level data"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool routesCopied = [] {
        std::error_code ec;
        std::filesystem::copy_file(std::string(OSTRAKAL_DATA_DIR) + "/" + LevelData::routeFileName(1),
                                   fuzz::scratchDir() + LevelData::routeFileName(1),
                                   std::filesystem::copy_options::overwrite_existing, ec);
        return !ec;
    }();
    (void)routesCopied;
    engine::FileUtils::getInstance()->setAssetRoot(fuzz::scratchDir());
    fuzz::writeInput(LevelData::waveFileName(1, 0), data, size);
    LevelData level;
    if (!level.load(1, 0)) return 0;
    // What the battle relies on once a level loaded.
    if (level.startGold < 0 || level.startGold > LevelData::kMaxStartGold || level.startLife < 1 ||
        level.startLife > LevelData::kMaxLives || level.waveCount < 1 ||
        static_cast<size_t>(level.waveCount) > level.waves.size() || level.countSpawnableEntries() == 0)
        __builtin_trap();
    for (const Wave& wave : level.waves)
        for (const WaveGroup& group : wave)
            for (const GroupMonster& entry : group)
                if (!level.findPath(entry.getRoad(), entry.getPath())) __builtin_trap();
    return 0;
}
