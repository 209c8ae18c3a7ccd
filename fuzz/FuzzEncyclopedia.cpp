// The encyclopedia's data files ("creep.xml", "tower.xml"): property lists with an array root of
// dictionaries, read by the pages' reader and as a property list of that root with every value through
// each typed conversion.
#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/base/Value.h"
#include "frontend/EncyclopediaFile.h"
#include "fuzz/FuzzSupport.h"

namespace {
void convertAll(const engine::Value& value, int depth) {
    value.asInt();
    value.asFloat();
    value.asDouble();
    value.asBool();
    if (value.getType() == engine::Value::Type::Map) {
        for (const auto& [key, item] : value.asValueMap())
            if (depth < 4) convertAll(item, depth + 1);
    } else if (value.getType() == engine::Value::Type::Vector) {
        for (const engine::Value& item : value.asValueVector())
            if (depth < 4) convertAll(item, depth + 1);
    } else {
        value.asString();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::writeInput("creep.xml", data, size);
    // The pages' own reader checks every element; it takes any file.
    EncyclopediaFile::read(path, 28, 29, {"EnemyName", "BloodValue", "Note"}, {"BloodValue"});
    engine::Value root;
    if (engine::FileUtils::getInstance()->readPlistAs(path, engine::Value::Type::Vector, root) !=
        engine::FileUtils::ReadResult::Ok)
        return 0;
    convertAll(root, 0);
    return 0;
}
