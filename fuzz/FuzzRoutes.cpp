// The route file reader: any bytes as the route file of a scaled level (1) and of an unscaled one (13).
#include "battle/LevelData.h"
#include "engine/assets/FileUtils.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::FileUtils::getInstance()->setAssetRoot(fuzz::scratchDir());
    for (int level : {1, 13}) {
        fuzz::writeInput(LevelData::routeFileName(level), data, size);
        LevelData routes;
        if (!routes.loadRoutes(level)) continue;
        for (const Road& road : routes.paths)
            for (const MonsterPath& path : road)
                if (!path.empty() && !LevelData::isWalkable(path)) __builtin_trap();
    }
    return 0;
}
