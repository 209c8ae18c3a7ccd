#pragma once
// The texts of the briefing and encyclopedia files, kept to what their labels are made for: a few
// lines. A longer text is cut (at a character boundary) to kMaxBytes and kMaxLines, and the cut is logged
// with the file, the element and the key, so a damaged or runaway file costs no more than a full page.
#include <cstddef>
#include <string>

class AuthoredText {
public:
    // Far above the longest shipped text (under 200 bytes on one line).
    static constexpr size_t kMaxBytes = 1024;
    static constexpr size_t kMaxLines = 16;

    // `text`, found in `file` at element `index` under `key`, within the bounds.
    static std::string bounded(const std::string& text, const std::string& file, size_t index, const char* key);
};
