#pragma once
// The settings store: int, bool, float and string values by key, cached in memory in front of a property
// list file that holds one dictionary. Writes only mark the store dirty; flush() writes the file atomically,
// keeping the previous good file as "<path>.bak". See docs/settings.md for the file rules.
#include <memory>
#include <mutex>
#include <string>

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
    // A store backed by `path`, loaded now (a missing file is an empty store).
    static std::unique_ptr<UserDefault> createWithFile(const std::string& path);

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

    // Writes the file when something changed since the last write; true when nothing is left unwritten.
    bool flush();
    bool isDirty() const;
    // The backing file, "" for an in-memory store.
    const std::string& getFilePath() const { return path_; }

private:
    explicit UserDefault(std::string path);

    bool lookup(const std::string& key, Value& out) const;
    void store(const std::string& key, Value value);

    void load();
    bool loadFrom(const std::string& path, std::string* error);
    bool moveAside(const std::string& path);

    std::string path_;
    ValueMap values_;
    bool dirty_ = false;
    // Set when a broken file could not be moved aside: writing would destroy it.
    bool writeBlocked_ = false;
    // Logs a failing write once, not once per frame.
    bool lastWriteFailed_ = false;
    mutable std::mutex mutex_;
};

} // namespace engine
