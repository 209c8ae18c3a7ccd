#pragma once
// The settings store: int, bool, float and string values by key, cached in memory in front of a property
// list file that holds one dictionary. Writes only mark the store dirty; flush() writes the file atomically,
// keeping the previous good contents as "<path>.bak". See docs/settings.md for the file rules.
#include <memory>
#include <mutex>
#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/base/Value.h"

namespace engine {

class UserDefault {
public:
    // The shared store. Unless setInstance was called, the first call opens the default file:
    // the path given to setDefaultFilePath, else "<writable path>/settings.plist".
    static UserDefault* getInstance();
    // Replaces the shared store (tests); the previous one is flushed and destroyed.
    static void setInstance(std::unique_ptr<UserDefault> store);
    // The file the default instance uses (--settings FILE); call before the first getInstance.
    static void setDefaultFilePath(const std::string& path);

    // A store with no file behind it.
    static std::unique_ptr<UserDefault> createInMemory();
    // A store backed by `path`, loaded now (a missing file is an empty store). A symbolic link is followed:
    // the store reads and writes the file it points at.
    static std::unique_ptr<UserDefault> createWithFile(const std::string& path);
    // Why `path` cannot hold the settings ("" when it can): only a regular file, or nothing yet, can.
    static std::string checkFilePath(const std::string& path);

    // A dirty store writes itself out before it goes.
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // A missing key gives `defaultValue`; a value stored as another type is converted.
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    // An empty key is refused (logged, nothing stored).
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key) const;
    // The type the value under `key` was stored as; Null when there is none.
    Value::Type getTypeForKey(const std::string& key) const;

    // Writes the file when something changed since the last write; true when nothing is left unwritten.
    bool flush();
    bool isDirty() const;
    // False when this run keeps its changes in memory only: the file could not be read, is not a regular
    // file, or another running game holds it.
    bool isSaving() const;
    // The backing file, "" for an in-memory store.
    const std::string& getFilePath() const { return path_; }

private:
    explicit UserDefault(std::string path);

    bool lookup(const std::string& key, Value& out) const;
    void store(const std::string& key, Value value);

    void load();
    // Ok, or why `path` gave no dictionary; on Ok the values and the known good contents are replaced.
    FileUtils::ReadResult loadFrom(const std::string& path, std::string* error);
    bool moveAside(const std::string& path);
    bool takeLock();
    void blockWrites(const char* reason);

    std::string path_;
    ValueMap values_;
    // The contents last read from or written to the file: the next write keeps them as the backup, so a
    // file damaged on disk during the run never replaces a good backup.
    std::string lastGood_;
    int lockFd_ = -1;
    bool dirty_ = false;
    // Set when writing could destroy data: a file that could not be read or moved aside, a path that is not
    // a regular file, a file another running game holds.
    bool writeBlocked_ = false;
    // Logs a failing write once, not once per frame.
    bool lastWriteFailed_ = false;
    // Logs once per run that texts were written with replacement characters.
    bool replacementLogged_ = false;
    mutable std::mutex mutex_;
};

} // namespace engine
