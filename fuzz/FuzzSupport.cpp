/*
 * Everything hangs on the first scratchDir() call, which makes the folder and registers its
 * removal; writeInput goes through the same call, so it needs no setup.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace fuzz {

namespace {
void removeScratch() {
    std::error_code ec;
    // The error_code form reports failure without throwing, since an exception leaving an exit
    // handler would end in std::terminate.
    fs::remove_all(scratchDir(), ec);
}
} // namespace

const std::string& scratchDir() {
    // Never destroyed: the exit handler that empties the folder runs after static destructors.
    static const std::string* dir = [] {
        engine::Log::setQuiet(true);
        const fs::path path = fs::temp_directory_path() / ("ostrakal-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(path);
        std::atexit(removeScratch);
        return new std::string(path.string() + "/");
    }();
    return *dir;
}

std::string writeInput(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = scratchDir() + name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a reader gets the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

} // namespace fuzz
