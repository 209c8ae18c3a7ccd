/*
 * Formats printf-style messages and passes them to a console stream and, when one is set, a
 * capture vector. The public logging calls build their text first and then go through write(). One
 * mutex covers the quiet flag, the sink pointer and the output, so lines from several threads do
 * not mix.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/base/ApplicationName.h"

namespace engine {

namespace {
bool gQuiet = false;
std::vector<std::string>* gCapture = nullptr;
std::mutex gMutex;
} // namespace

std::string formatStringV(const char* fmt, va_list args) {
    va_list copy;
    // vsnprintf uses up the list it is given, so the first pass works on a copy and leaves args
    // for the second.
    va_copy(copy, args);
    char small[512];
    int n = vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return {};
    // n leaves out the terminator: 511 characters still fit the buffer, 512 need the second pass.
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    vsnprintf(big.data(), big.size(), fmt, args);
    big.resize(static_cast<size_t>(n));
    return big;
}

std::string formatString(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = formatStringV(fmt, args);
    va_end(args);
    return s;
}

void Log::write(const char* tag, bool isError, const std::string& line) {
    std::lock_guard<std::mutex> lock(gMutex);
    // Captured before the quiet check, so quiet mode silences only the streams.
    if (gCapture) gCapture->push_back(std::string(tag) + ": " + line);
    if (gQuiet) return;
    std::fprintf(isError ? stderr : stdout, "[%s] %s\n", tag, line.c_str());
    std::fflush(isError ? stderr : stdout);
}

void Log::debug(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = formatStringV(fmt, args);
    va_end(args);
    write(getApplicationName().c_str(), false, s);
}

void Log::tagged(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = formatStringV(fmt, args);
    va_end(args);
    write(tag, false, s);
}

void Log::error(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = formatStringV(fmt, args);
    va_end(args);
    write("error", true, s);
}

void Log::setQuiet(bool quiet) {
    std::lock_guard<std::mutex> lock(gMutex);
    gQuiet = quiet;
}

bool Log::isQuiet() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gQuiet;
}

void Log::setCapture(std::vector<std::string>* sink) {
    std::lock_guard<std::mutex> lock(gMutex);
    // Only the pointer is kept, so the sink must stay alive until it is replaced or cleared.
    gCapture = sink;
}

} // namespace engine
