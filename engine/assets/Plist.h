#pragma once
// Reads and writes XML property lists as Values: dict, array, string, integer, real, true, false,
// date and data (the last two kept as their text).
#include <string>

#include "engine/base/Value.h"

namespace engine::plist {

// Parses a whole property list document. The root <plist> element must hold one value. On failure
// returns false, leaves `out` Null and, when `error` is given, describes the fault.
bool parse(const std::string& xmlText, Value& out, std::string* error = nullptr);

// Writes `root` as a property list document: XML declaration, DOCTYPE, tab indentation, keys in map
// order, integers as <integer>, floating values as <real> in a form that reads back exactly, strings
// escaped. Null values are written as empty strings (a property list has no null). The same value always
// gives the same bytes.
std::string serialize(const Value& root);

} // namespace engine::plist
