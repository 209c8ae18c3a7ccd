/*
 * Keeps one process-wide name behind a mutex; reads return a copy, so no reference escapes the
 * lock.
 */
#include "engine/base/ApplicationName.h"

#include <mutex>

namespace engine {

namespace {
std::mutex gMutex;
std::string& name() {
    // Allocated once and not deleted, so code running during static destruction can still read it.
    static std::string* value = new std::string("engine");
    return *value;
}
} // namespace

void setApplicationName(const std::string& value) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (!value.empty()) name() = value;
}

std::string getApplicationName() {
    std::lock_guard<std::mutex> lock(gMutex);
    return name();
}

} // namespace engine
