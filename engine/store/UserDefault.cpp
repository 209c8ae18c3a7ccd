#include "engine/store/UserDefault.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/assets/FileUtils.h"
#include "engine/assets/Plist.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::mutex gInstanceMutex;
std::unique_ptr<UserDefault> gInstance;
std::string gDefaultPath;

// Give up looking for a free "<path>.corrupt.N" name after this many kept copies.
constexpr int kMaxCorruptCopies = 1000;

std::string backupPathOf(const std::string& path) {
    return path + ".bak";
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::string absolutePath(const std::string& path) {
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    return ec ? path : full.string();
}

// Writes go through a symbolic link to the file it names (even one not there yet), so the link stays.
std::string followLinks(const std::string& path) {
    constexpr int kMaxLinks = 40;
    fs::path current(path);
    std::error_code ec;
    for (int i = 0; i < kMaxLinks && fs::is_symlink(fs::symlink_status(current, ec)); ++i) {
        fs::path target = fs::read_symlink(current, ec);
        if (ec) break;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current.lexically_normal().string();
}

} // namespace

UserDefault* UserDefault::getInstance() {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    if (!gInstance) {
        std::string path = gDefaultPath;
        if (path.empty()) path = FileUtils::getInstance()->getWritablePath() + "settings.plist";
        gInstance = createWithFile(path);
    }
    return gInstance.get();
}

void UserDefault::setInstance(std::unique_ptr<UserDefault> store) {
    std::unique_ptr<UserDefault> previous;
    {
        std::lock_guard<std::mutex> lock(gInstanceMutex);
        previous = std::move(gInstance);
        gInstance = std::move(store);
    }
    // The previous store flushes itself as it is destroyed here, outside the lock.
}

void UserDefault::setDefaultFilePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    gDefaultPath = path;
}

std::unique_ptr<UserDefault> UserDefault::createInMemory() {
    return std::unique_ptr<UserDefault>(new UserDefault(""));
}

std::unique_ptr<UserDefault> UserDefault::createWithFile(const std::string& path) {
    std::unique_ptr<UserDefault> store(new UserDefault(followLinks(absolutePath(path))));
    store->load();
    return store;
}

std::string UserDefault::checkFilePath(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(followLinks(absolutePath(path)), ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return "cannot look it up: " + ec.message();
    if (!fs::exists(status) || fs::is_regular_file(status)) return "";
    if (fs::is_directory(status)) return "it is a folder, not a settings file";
    return "it is not a regular file";
}

UserDefault::UserDefault(std::string path) : path_(std::move(path)) {}

UserDefault::~UserDefault() {
    flush();
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool UserDefault::lookup(const std::string& key, Value& out) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    out = it->second;
    return true;
}

void UserDefault::store(const std::string& key, Value value) {
    if (key.empty()) {
        Log::error("settings: refused to store a value under an empty key");
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    Value v;
    return lookup(key, v) ? v.asInt() : defaultValue;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    Value v;
    return lookup(key, v) ? v.asBool() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    Value v;
    return lookup(key, v) ? v.asFloat() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    Value v;
    return lookup(key, v) ? v.asString() : defaultValue;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    store(key, Value(value));
}
void UserDefault::setBoolForKey(const std::string& key, bool value) {
    store(key, Value(value));
}
void UserDefault::setFloatForKey(const std::string& key, float value) {
    store(key, Value(value));
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, Value(value));
}

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (values_.erase(key) > 0) dirty_ = true;
}

bool UserDefault::hasKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return values_.count(key) > 0;
}

Value::Type UserDefault::getTypeForKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    return it == values_.end() ? Value::Type::Null : it->second.getType();
}

bool UserDefault::isDirty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return dirty_;
}

bool UserDefault::isSaving() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !path_.empty() && !writeBlocked_;
}

bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!dirty_) return true;
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    if (writeBlocked_) return false;
    std::string error;
    size_t replaced = 0;
    std::string data = plist::serialize(Value(values_), &replaced);
    if (replaced > 0 && !replacementLogged_) {
        Log::error("settings: %zu characters that XML cannot hold (control characters, bytes that are not UTF-8) "
                   "are written to %s as U+FFFD",
                   replaced, path_.c_str());
        replacementLogged_ = true;
    }
    // The backup gets the last contents known to be good, never whatever lies on disk now.
    if (!lastGood_.empty() && !FileUtils::writeFileAtomically(lastGood_, backupPathOf(path_), "", &error)) {
        if (!lastWriteFailed_) Log::error("settings: no backup of %s kept: %s", path_.c_str(), error.c_str());
    }
    if (!FileUtils::writeFileAtomically(data, path_, "", &error)) {
        if (!lastWriteFailed_) Log::error("settings: cannot write %s: %s", path_.c_str(), error.c_str());
        lastWriteFailed_ = true;
        return false;
    }
    lastGood_ = std::move(data);
    lastWriteFailed_ = false;
    dirty_ = false;
    return true;
}

FileUtils::ReadResult UserDefault::loadFrom(const std::string& path, std::string* error) {
    Value root;
    // A count whose text is not a number is damage like broken XML: read as 0 it would restart a slot.
    auto result = FileUtils::getInstance()->readPlistAs(path, Value::Type::Map, root, error, plist::Numbers::Whole);
    if (result != FileUtils::ReadResult::Ok) return result;
    values_ = std::move(root.asValueMap());
    values_.erase("");
    lastGood_ = plist::serialize(Value(values_));
    return result;
}

// Renames a broken file to the first free "<path>.corrupt[.N]" so that no earlier copy is overwritten.
bool UserDefault::moveAside(const std::string& path) {
    std::string target = path + ".corrupt";
    for (int n = 1; fileExists(target) && n <= kMaxCorruptCopies; ++n)
        target = formatString("%s.corrupt.%d", path.c_str(), n);
    if (!fileExists(target) && std::rename(path.c_str(), target.c_str()) == 0) {
        Log::error("settings: kept the unreadable file as %s", target.c_str());
        return true;
    }
    Log::error("settings: cannot move %s aside; it will not be overwritten", path.c_str());
    return false;
}

// An advisory lock on "<path>.lock" for the store's life; that file is never renamed, so every game
// running on the same settings file locks the same file.
bool UserDefault::takeLock() {
    const std::string lockPath = path_ + ".lock";
    // The folder may not exist yet on a first run; the first write would make it anyway.
    std::error_code ec;
    fs::create_directories(fs::path(path_).parent_path(), ec);
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
    const int savedErrno = errno;
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    blockWrites(savedErrno == EWOULDBLOCK ? "another running game uses it"
                                          : formatString("cannot lock it: %s", std::strerror(savedErrno)).c_str());
    return false;
}

void UserDefault::blockWrites(const char* reason) {
    writeBlocked_ = true;
    Log::error("settings: %s: %s; this run keeps its changes in memory and does not save", path_.c_str(), reason);
}

// Only a file that was read and did not parse is corrupt: it is moved aside and the backup takes its place.
// A file that could not be read at all (no permission, too many open files) is left as it is with its
// backup, and the run does not save. A missing main file with a readable backup (a write cut short) also
// recovers from the backup. After a recovery the store is dirty, so the next flush writes a good main file.
void UserDefault::load() {
    const std::string backup = backupPathOf(path_);
    const std::string refused = checkFilePath(path_);
    if (!refused.empty()) {
        blockWrites(refused.c_str());
        return;
    }
    takeLock();
    std::string error;
    const auto main = loadFrom(path_, &error);
    if (main == FileUtils::ReadResult::Ok) return;
    if (main == FileUtils::ReadResult::Unreadable || main == FileUtils::ReadResult::Rejected) {
        if (!writeBlocked_) blockWrites(error.c_str());
        // The older backup still shows the player's progress, read only.
        if (checkFilePath(backup).empty()) loadFrom(backup, nullptr);
        return;
    }
    const bool mainBroken = main != FileUtils::ReadResult::Missing;
    if (mainBroken) {
        Log::error("settings: %s is unreadable: %s", path_.c_str(), error.c_str());
        if (!writeBlocked_ && !moveAside(path_)) writeBlocked_ = true;
    }
    if (!checkFilePath(backup).empty()) {
        if (!writeBlocked_) blockWrites(("the backup " + backup + " is not a regular file").c_str());
        return;
    }
    const auto restored = loadFrom(backup, &error);
    if (restored == FileUtils::ReadResult::Missing) {
        if (mainBroken) Log::error("settings: no backup; starting with empty settings");
        return;
    }
    if (restored == FileUtils::ReadResult::Ok) {
        Log::error("settings: restored the settings from %s", backup.c_str());
        dirty_ = true;
        return;
    }
    values_.clear();
    lastGood_.clear();
    if (restored == FileUtils::ReadResult::Unreadable) {
        if (!writeBlocked_) blockWrites(error.c_str());
        return;
    }
    Log::error("settings: the backup %s is unreadable too: %s; starting with empty settings", backup.c_str(),
               error.c_str());
    if (!writeBlocked_) moveAside(backup);
}

} // namespace engine
