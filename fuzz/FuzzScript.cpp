// The script parser: any bytes as a script; every command kept has a bounded point and times that never
// go backwards.
#include <cmath>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/ScriptPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::ScriptPlayer script;
    std::string error;
    if (!script.parse(std::string(reinterpret_cast<const char*>(data), size), error)) return 0;
    double last = -INFINITY;
    for (const host::ScriptCommand& c : script.commands()) {
        if (std::fabs(c.point.x) > host::ScriptPlayer::kMaxCoordinate ||
            std::fabs(c.point.y) > host::ScriptPlayer::kMaxCoordinate || c.time < last)
            __builtin_trap();
        last = c.time;
    }
    return 0;
}
