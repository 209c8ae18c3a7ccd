#pragma once
// Debug log with printf-style formatting. Quiet mode drops lines (tests switch it on);
// a capture sink keeps them for inspection.
#include <cstdarg>
#include <string>
#include <vector>

namespace engine {

std::string formatString(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string formatStringV(const char* fmt, va_list args);

class Log {
public:
    // Writes one line under the default tag.
    static void debug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    // Writes one line under a named tag ("main", ...).
    static void tagged(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // Writes one error line (to stderr).
    static void error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    static void setQuiet(bool quiet);
    static bool isQuiet();
    // Lines are appended to `sink` (tag-prefixed) while it is set; pass nullptr to stop.
    static void setCapture(std::vector<std::string>* sink);

private:
    static void write(const char* tag, bool isError, const std::string& line);
};

} // namespace engine

// Shorthand used across the game, like a printf to the debug log.
#define ELOG(...) ::engine::Log::debug(__VA_ARGS__)
