#pragma once

#include <cstddef>
#include <string>

namespace engine {
namespace utf8 {

// Length in bytes of the UTF-8 sequence starting with `lead` (1 for stray continuation bytes).
inline size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

inline bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The end of the longest start of `text` of at most `limit` bytes that does not cut a character in two.
inline size_t cutPoint(const std::string& text, size_t limit) {
    if (limit >= text.size()) return text.size();
    size_t end = limit;
    while (end > 0 && isContinuation(text[end]))
        --end;
    return end;
}

} // namespace utf8
} // namespace engine
