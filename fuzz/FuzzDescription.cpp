// The level briefing's reader: any bytes as "level%d_description.xml", read as the briefing reads it.
#include <string>

#include "frontend/ChooseDifficulty.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::writeInput(ChooseDifficulty::descriptionFile(1), data, size);
    const ChooseDifficulty::Description texts = ChooseDifficulty::readDescription(path);
    if (!texts.found && !texts.title.empty()) __builtin_trap();
    return 0;
}
