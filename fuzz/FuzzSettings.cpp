// The settings store's reader: any bytes as the settings file (and, the second time, as its backup under
// a damaged main file), loaded, read through every typed getter, and saved back.
#include <filesystem>
#include <string>

#include "engine/store/UserDefault.h"
#include "fuzz/FuzzSupport.h"

namespace {
void readEverything(engine::UserDefault& store) {
    for (const char* key : {"Slot1", "Slot1_Gem", "Slot1_Level_0_star", "Slot1_HeroUsed", "backeffect", "volume"}) {
        store.getIntegerForKey(key, 1);
        store.getFloatForKey(key, 0.5f);
        store.getBoolForKey(key, true);
        store.getStringForKey(key, "x");
        store.getTypeForKey(key);
    }
    store.setIntegerForKey("Slot1_Gem", 3);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string main = fuzz::writeInput("settings.plist", data, size);
    {
        auto store = engine::UserDefault::createWithFile(main);
        readEverything(*store);
    }
    // The same bytes as the backup of a broken main file: the recovery path reads them.
    fuzz::writeInput("settings.plist.bak", data, size);
    fuzz::writeInput("settings.plist", reinterpret_cast<const uint8_t*>("<plist>"), 7);
    {
        auto store = engine::UserDefault::createWithFile(main);
        readEverything(*store);
    }
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::scratchDir(), ec))
        std::filesystem::remove(entry.path(), ec);
    return 0;
}
