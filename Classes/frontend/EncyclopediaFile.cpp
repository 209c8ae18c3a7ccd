/*
 * Reads a property-list array of dictionaries into one text list per entry plus the row captions.
 * read() first sizes the result with empty texts, then readId() and readTexts() help fill in what
 * the file offers, so an unreadable file or a malformed element is logged and leaves blanks, not a
 * shorter result. Callers can therefore index by entry and key after a failure too.
 */
#include "frontend/EncyclopediaFile.h"

#include <charconv>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "frontend/AuthoredText.h"

namespace {

// The element's id, or false when it has none that reads as a whole integer.
bool readId(const engine::ValueMap& element, long long& id) {
    auto it = element.find("id");
    if (it == element.end()) return false;
    if (it->second.getType() == engine::Value::Type::Integer) {
        id = it->second.asInt();
        return true;
    }
    if (it->second.getType() != engine::Value::Type::String) return false;
    const std::string text = it->second.asString();
    const char* end = text.data() + text.size();
    // The whole string must be the number: "12" is taken, while "12a", " 12" and an empty string
    // are not. A partial match such as "12a" has already written id, so the caller may use it only
    // when this returns true.
    auto [stop, error] = std::from_chars(text.data(), end, id);
    return error == std::errc() && stop == end && !text.empty();
}

std::vector<std::string> readTexts(const engine::ValueMap& element, const std::vector<const char*>& keys,
                                   const std::string& file, size_t position) {
    // One text per key, in the order of keys; a missing or non-string value stays empty but keeps
    // its place, so later texts do not shift.
    std::vector<std::string> texts(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        auto it = element.find(keys[k]);
        if (it == element.end() || it->second.getType() != engine::Value::Type::String) {
            engine::Log::error("%s: element %zu has no text \"%s\"", file.c_str(), position, keys[k]);
            continue;
        }
        texts[k] = AuthoredText::bounded(it->second.asString(), file, position, keys[k]);
    }
    return texts;
}

} // namespace

EncyclopediaFile::Contents EncyclopediaFile::read(const std::string& file, int entryCount, size_t maxElements,
                                                  const std::vector<const char*>& entryKeys,
                                                  const std::vector<const char*>& captionKeys) {
    Contents contents;
    contents.entries.assign(static_cast<size_t>(entryCount > 0 ? entryCount : 0),
                            std::vector<std::string>(entryKeys.size()));
    contents.captions.assign(captionKeys.size(), std::string());
    engine::Value root;
    std::string error;
    if (engine::FileUtils::getInstance()->readPlistAs(file, engine::Value::Type::Vector, root, &error) !=
        engine::FileUtils::ReadResult::Ok) {
        engine::Log::error("encyclopedia: cannot read %s: %s", file.c_str(), error.c_str());
        return contents;
    }
    const engine::ValueVector& elements = root.asValueVector();
    size_t count = elements.size();
    if (maxElements > 0 && count > maxElements) count = maxElements;
    for (size_t position = 0; position < count; ++position) {
        if (elements[position].getType() != engine::Value::Type::Map) {
            engine::Log::error("%s: element %zu is not a dictionary; skipped", file.c_str(), position);
            continue;
        }
        const engine::ValueMap& element = elements[position].asValueMap();
        long long id = -1;
        if (!readId(element, id)) {
            engine::Log::error("%s: element %zu has no integer \"id\"; skipped", file.c_str(), position);
            continue;
        }
        // An entry's id must equal its position in the array: id 3 fills entry 3 only when it
        // stands in the fourth element. An element that does not match this way but has kCaptionId
        // gives the captions, and a later one replaces an earlier one.
        if (id == static_cast<long long>(position) && position < contents.entries.size())
            contents.entries[position] = readTexts(element, entryKeys, file, position);
        else if (id == kCaptionId)
            contents.captions = readTexts(element, captionKeys, file, position);
        else
            engine::Log::error("%s: element %zu has id %lld; skipped", file.c_str(), position, id);
    }
    if (elements.size() < static_cast<size_t>(entryCount))
        engine::Log::error("%s: %zu elements for %d entries", file.c_str(), elements.size(), entryCount);
    return contents;
}
