#pragma once
// Finds and reads asset files by name under the asset root, reads property lists into Values, and writes
// files atomically (settings, saves) into the user's writable directory.
//
// Names are relative to the asset root and may hold subfolders ("sound/x.wav"). A name with a ".."
// component is refused (logged), so data files cannot reach outside the root. An absolute path is used
// as it is: only the program itself passes those (its own writable files, command-line paths).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Plist.h"
#include "engine/base/Value.h"

namespace engine {

class FileUtils {
public:
    enum class ReadResult { Ok, Missing, Rejected, Unreadable, Malformed, WrongType };

    static FileUtils* getInstance();

    // The asset root: `flagValue` (--assets) when not empty, else $OSTRAKAL_ASSETS, else the build tree's
    // assets folder when it exists, else "assets/" next to the executable.
    static std::string resolveAssetRoot(const std::string& flagValue);
    void setAssetRoot(const std::string& dir);
    const std::string& getAssetRoot() const { return assetRoot_; }

    // Full path of an existing file, or "" when it is missing or the name is refused (logged).
    std::string fullPathForFilename(const std::string& name) const;
    // As fullPathForFilename but logs nothing (safe from worker threads while the root stays put).
    std::string findFile(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // Whole file contents; a missing or unreadable file logs one line and gives an empty result.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;

    // Property list with a dictionary (array) root; any fault logs one line naming the file and gives an
    // empty container.
    ValueMap getValueMapFromFile(const std::string& name) const;
    ValueVector getValueVectorFromFile(const std::string& name) const;
    // Reads a property list of any root type, telling the faults apart; logs nothing. Asset files read
    // their numbers leniently; the settings store asks for whole numbers (see plist::Numbers).
    ReadResult readPlist(const std::string& name, Value& out, std::string* error = nullptr,
                         plist::Numbers numbers = plist::Numbers::Lenient) const;
    // As readPlist, and WrongType when the root is not of type `expected`.
    ReadResult readPlistAs(const std::string& name, Value::Type expected, Value& out, std::string* error = nullptr,
                           plist::Numbers numbers = plist::Numbers::Lenient) const;
    static const char* describe(ReadResult result);
    // The line getValueMapFromFile and getValueVectorFromFile log for a file they cannot read.
    static void logReadError(const std::string& name, const std::string& error);

    // Atomic writes to an absolute path (temp file, fsync, rename); parent folders are created.
    bool writeStringToFile(const std::string& text, const std::string& absPath) const;
    bool writeValueMapToFile(const ValueMap& map, const std::string& absPath) const;
    // Writes `data` to `path` atomically. When `backupPath` is given and `path` already exists, the old
    // file is first copied to `backupPath` (itself replaced atomically), so one good copy is always on disk.
    static bool writeFileAtomically(const std::string& data, const std::string& path,
                                    const std::string& backupPath = "", std::string* error = nullptr);

    // The user's data directory (created as needed), ending in '/'.
    std::string getWritablePath();
    // Overrides the data directory (tests, portable installs).
    void setWritablePath(const std::string& dir);

private:
    FileUtils();
    // Resolves a name to a path without checking that it exists; "" when refused.
    std::string pathFor(const std::string& name) const;
    ReadResult readFile(const std::string& name, std::string& out, std::string* error) const;

    std::string assetRoot_;
    std::string writablePath_;
};

} // namespace engine
