/*
 * Measures a text against a byte limit and a line limit, and returns either the whole text or a
 * shortened copy whose cut is logged.
 */
#include "frontend/AuthoredText.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

std::string AuthoredText::bounded(const std::string& text, const std::string& file, size_t index, const char* key) {
    size_t end = 0;
    size_t lines = 1;
    while (end < text.size() && end < kMaxBytes) {
        // The 16th newline ends the loop before end moves past it, so the kept part has at most 16
        // lines and leaves that newline out.
        if (text[end] == '\n' && ++lines > kMaxLines) break;
        ++end;
    }
    if (end == text.size()) return text;
    // Back to the start of the character the cut falls in.
    end = engine::utf8::cutPoint(text, end);
    std::string kept = text.substr(0, end);
    const auto linesOf = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n') + 1; };
    engine::Log::error("%s: element %zu: the text \"%s\" of %zu bytes and %td lines is cut to %zu bytes and %td lines",
                       file.c_str(), index, key, text.size(), linesOf(text), kept.size(), linesOf(kept));
    return kept;
}
