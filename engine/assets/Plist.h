#pragma once
// Reads and writes XML property lists as Values: dict, array, string, integer, real, true, false,
// date and data (the last two kept as their text).
#include <cstddef>
#include <string>

#include "engine/base/Value.h"

namespace engine::plist {

// How the text of an <integer> or <real> is read. Lenient (asset files): as much of a leading number as
// there is, 0 when there is none. Whole (the settings): the text must be one number and nothing else; any
// other text is a broken document, since a silent 0 would take a player's count for a fresh one.
enum class Numbers { Lenient, Whole };

// Parses a whole property list document. The root <plist> element must hold one value. On failure
// returns false, leaves `out` Null and, when `error` is given, describes the fault.
bool parse(const std::string& xmlText, Value& out, std::string* error = nullptr, Numbers numbers = Numbers::Lenient);

// Writes `root` as a property list document: XML declaration, DOCTYPE, tab indentation, keys in map
// order, integers as <integer>, floating values as <real> in a form that reads back exactly, strings
// escaped. Null values are written as empty strings (a property list has no null). The same value always
// gives the same bytes, and they are always well-formed XML: a character XML 1.0 cannot hold (a control
// character other than tab, newline and carriage return, U+FFFE, U+FFFF) and each byte of a key or string
// that is not well-formed UTF-8 is written as U+FFFD; `replaced`, when given, counts them.
std::string serialize(const Value& root, size_t* replaced = nullptr);

} // namespace engine::plist
