#include "engine/store/UserDefault.h"

#include <cstdio>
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
    std::unique_ptr<UserDefault> store(new UserDefault(absolutePath(path)));
    store->load();
    return store;
}

UserDefault::UserDefault(std::string path) : path_(std::move(path)) {}

UserDefault::~UserDefault() {
    flush();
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

bool UserDefault::isDirty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return dirty_;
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
    if (!FileUtils::writeFileAtomically(plist::serialize(Value(values_)), path_, backupPathOf(path_), &error)) {
        if (!lastWriteFailed_) Log::error("settings: cannot write %s: %s", path_.c_str(), error.c_str());
        lastWriteFailed_ = true;
        return false;
    }
    lastWriteFailed_ = false;
    dirty_ = false;
    return true;
}

bool UserDefault::loadFrom(const std::string& path, std::string* error) {
    Value root;
    if (FileUtils::getInstance()->readPlistAs(path, Value::Type::Map, root, error) != FileUtils::ReadResult::Ok)
        return false;
    values_ = std::move(root.asValueMap());
    values_.erase("");
    return true;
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

// A missing main file with a readable backup (a write cut short) also recovers from the backup. After a
// recovery the store is dirty, so the next flush writes a good main file again.
void UserDefault::load() {
    const std::string backup = backupPathOf(path_);
    std::string error;
    bool mainExists = fileExists(path_);
    if (mainExists && loadFrom(path_, &error)) return;
    if (mainExists) {
        Log::error("settings: %s is unreadable: %s", path_.c_str(), error.c_str());
        writeBlocked_ = !moveAside(path_);
    }
    if (!fileExists(backup)) {
        if (mainExists) Log::error("settings: no backup; starting with empty settings");
        return;
    }
    if (loadFrom(backup, &error)) {
        Log::error("settings: restored the settings from %s", backup.c_str());
        dirty_ = true;
        return;
    }
    Log::error("settings: the backup %s is unreadable too: %s; starting with empty settings", backup.c_str(),
               error.c_str());
    values_.clear();
    moveAside(backup);
}

} // namespace engine
