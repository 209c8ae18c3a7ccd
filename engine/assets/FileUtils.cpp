/*
 * Finds, reads and writes files for the engine. pathFor() places relative names under assetRoot_,
 * and readFile() does the reading for the text, byte and plist functions, which either pass on a
 * ReadResult with an error text or log the failure and return an empty value. Writes go to a
 * temporary file that is synced and then renamed over the target, so the old content stays in
 * place until the new one is complete. The writable directory is looked up on first request and
 * then remembered.
 */
#include "engine/assets/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <SDL.h>

#include "engine/assets/Plist.h"
#include "engine/base/ApplicationName.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Returns false so that a failing function can set its message and leave in one statement; error
// may be null.
bool setError(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// Compares whole path components: "a/../b" is refused even though it would stay inside the root,
// while "a..b" passes.
bool escapesRoot(const std::string& name) {
    for (const fs::path& part : fs::path(name)) {
        if (part == "..") return true;
    }
    return false;
}

// Writes the whole buffer and forces it to the disk before returning.
bool writeSynced(const std::string& path, const std::string& data, std::string* error) {
    // O_TRUNC lets a temporary file left by an interrupted write be reused.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return setError(error, formatString("cannot create %s: %s", path.c_str(), std::strerror(errno)));
    size_t done = 0;
    while (done < data.size()) {
        // write() may accept only part of the data, so the loop continues from done; a call
        // interrupted by a signal is repeated.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == data.size() && ::fsync(fd) == 0;
    // Saved before close(), which may change errno and hide why the write or sync failed.
    int savedErrno = errno;
    // close() stands first in the expression so that the descriptor is closed even when ok is
    // already false.
    ok = (::close(fd) == 0) && ok;
    if (!ok) return setError(error, formatString("cannot write %s: %s", path.c_str(), std::strerror(savedErrno)));
    return true;
}

// Makes a finished rename durable; failure only weakens durability, so it is not reported.
void syncDirectory(const fs::path& dir) {
    // An empty directory part means that the file lies in the working directory.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Reads the whole file in large blocks; on failure `why` names the system error.
bool readWhole(const std::string& path, std::string& out, std::string* why = nullptr) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return setError(why, std::strerror(errno));
    struct stat info {};
    // The size only serves to reserve memory. The loop below reads up to the end of the file, so
    // one that grows meanwhile or reports no size is still read in full.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        out.reserve(static_cast<size_t>(info.st_size));
    constexpr size_t kBlock = 1 << 16;
    std::vector<char> block(kBlock);
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, block.data(), kBlock);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = setError(why, std::strerror(errno));
            break;
        }
        if (n == 0) break;
        out.append(block.data(), static_cast<size_t>(n));
    }
    ::close(fd);
    // Blocks read before the error are dropped, so the caller does not take them for the whole
    // file.
    if (!ok) out.clear();
    return ok;
}

bool renameOver(const std::string& from, const std::string& to, std::string* error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    return setError(error, formatString("cannot rename %s to %s: %s", from.c_str(), to.c_str(), std::strerror(errno)));
}

// Holds the whole file in memory and writes it through a temporary file, so an earlier copy at the
// destination survives until the new one is complete.
bool copyAtomically(const std::string& from, const std::string& to, std::string* error) {
    std::string data;
    std::string why;
    if (!readWhole(from, data, &why))
        return setError(error, formatString("cannot read %s: %s", from.c_str(), why.c_str()));
    const std::string tmp = to + ".tmp";
    if (!writeSynced(tmp, data, error)) return false;
    return renameOver(tmp, to, error);
}

// Supplies the wording for readPlistAs(), as in "the root is an array, expected a dictionary".
const char* typeName(Value::Type type) {
    switch (type) {
    case Value::Type::Map:
        return "a dictionary";
    case Value::Type::Vector:
        return "an array";
    case Value::Type::Null:
        return "nothing";
    default:
        return "a single value";
    }
}

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

} // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

// Starts with the root found without a flag; setAssetRoot() can replace it later.
FileUtils::FileUtils() : assetRoot_(resolveAssetRoot("")) {}

// The first source that is set wins: the flag, the environment variable, the build's asset
// directory, then "assets" beside the base path from SDL. Of these only the build directory has to
// exist to be chosen.
std::string FileUtils::resolveAssetRoot(const std::string& flagValue) {
    if (!flagValue.empty()) return flagValue;
    const char* env = std::getenv("OSTRAKAL_ASSETS");
    if (env && env[0] != '\0') return env;
#ifdef OSTRAKAL_BUILD_ASSETS
    std::error_code ec;
    if (fs::is_directory(OSTRAKAL_BUILD_ASSETS, ec)) return OSTRAKAL_BUILD_ASSETS;
#endif
    char* base = SDL_GetBasePath();
    std::string dir = base ? base : "./";
    // SDL allocated the path, so it is released once dir holds a copy.
    SDL_free(base);
    return withSlash(dir) + "assets";
}

void FileUtils::setAssetRoot(const std::string& dir) {
    assetRoot_ = dir;
}

// With the root "data", the name "ui/a.png" becomes "data/ui/a.png", and an absolute name comes
// back unchanged. An empty result stands for an empty or a refused name, which callers tell apart
// by testing the name itself.
std::string FileUtils::pathFor(const std::string& name) const {
    if (name.empty()) return {};
    fs::path path(name);
    if (path.is_absolute()) return name;
    if (escapesRoot(name)) return {};
    return (fs::path(assetRoot_) / path).string();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (!name.empty() && pathFor(name).empty())
        Log::error("FileUtils: refused '%s': the name leaves the asset root", name.c_str());
    return findFile(name);
}

std::string FileUtils::findFile(const std::string& name) const {
    std::string path = pathFor(name);
    std::error_code ec;
    // With ec passed in, a failing look-up does not throw but counts as not found.
    if (path.empty() || !fs::is_regular_file(path, ec)) return {};
    return path;
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

FileUtils::ReadResult FileUtils::readFile(const std::string& name, std::string& out, std::string* error) const {
    out.clear();
    std::string path = pathFor(name);
    if (path.empty() && !name.empty()) {
        setError(error, "the name leaves the asset root");
        return ReadResult::Rejected;
    }
    std::error_code ec;
    // An empty name skips the look-up and ends as Missing below.
    const fs::file_status status = path.empty() ? fs::file_status() : fs::status(path, ec);
    // A failing look-up (no permission on a folder, too many open files) is not a missing file.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
        setError(error, "cannot read the file: " + ec.message());
        return ReadResult::Unreadable;
    }
    if (path.empty() || !fs::exists(status)) {
        setError(error, "file not found");
        return ReadResult::Missing;
    }
    // Stays the reason when the type test fails; otherwise readWhole() replaces it with the system
    // error.
    std::string why = "not a regular file";
    if (!fs::is_regular_file(status) || !readWhole(path, out, &why)) {
        out.clear();
        setError(error, "cannot read the file: " + why);
        return ReadResult::Unreadable;
    }
    return ReadResult::Ok;
}

// An empty file and a failed read both give an empty string; readFile() tells them apart.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string text, error;
    if (readFile(name, text, &error) != ReadResult::Ok)
        Log::error("FileUtils: cannot read '%s': %s", name.c_str(), error.c_str());
    return text;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::string text = getStringFromFile(name);
    // The string is used as a plain byte container, so zero bytes are carried over too.
    return std::vector<uint8_t>(text.begin(), text.end());
}

FileUtils::ReadResult FileUtils::readPlist(const std::string& name, Value& out, std::string* error,
                                           plist::Numbers numbers) const {
    // Reset first, so a failed read does not leave an earlier value behind.
    out = Value();
    std::string text;
    ReadResult result = readFile(name, text, error);
    if (result != ReadResult::Ok) return result;
    return plist::parse(text, out, error, numbers) ? ReadResult::Ok : ReadResult::Malformed;
}

FileUtils::ReadResult FileUtils::readPlistAs(const std::string& name, Value::Type expected, Value& out,
                                             std::string* error, plist::Numbers numbers) const {
    ReadResult result = readPlist(name, out, error, numbers);
    // Leaves on a failed read as well as on a match; only a well-formed plist with another root
    // type goes on.
    if (result != ReadResult::Ok || out.getType() == expected) return result;
    setError(error, formatString("the root is %s, expected %s", typeName(out.getType()), typeName(expected)));
    out = Value();
    return ReadResult::WrongType;
}

void FileUtils::logReadError(const std::string& name, const std::string& error) {
    Log::error("FileUtils: cannot read '%s': %s", name.c_str(), error.c_str());
}

const char* FileUtils::describe(ReadResult result) {
    switch (result) {
    case ReadResult::Ok:
        return "ok";
    case ReadResult::Missing:
        return "missing";
    case ReadResult::Rejected:
        return "refused name";
    case ReadResult::Unreadable:
        return "unreadable";
    case ReadResult::Malformed:
        return "malformed";
    case ReadResult::WrongType:
        return "wrong root type";
    }
    // Reached for values outside the cases above. Without a default label, compilers can warn when
    // a new result has no text.
    return "?";
}

// A failure is logged and gives an empty map, which looks the same as an empty dictionary in the
// file.
ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    Value root;
    std::string error;
    if (readPlistAs(name, Value::Type::Map, root, &error) != ReadResult::Ok) {
        logReadError(name, error);
        return {};
    }
    return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
    Value root;
    std::string error;
    if (readPlistAs(name, Value::Type::Vector, root, &error) != ReadResult::Ok) {
        logReadError(name, error);
        return {};
    }
    return std::move(root.asValueVector());
}

// The order protects the old file: the new content is complete in the temporary file first, then
// the old file is copied to the backup, and only then does the rename replace it. A failed backup
// is logged but does not prevent the write.
bool FileUtils::writeFileAtomically(const std::string& data, const std::string& path, const std::string& backupPath,
                                    std::string* error) {
    const fs::path target(path);
    std::error_code ec;
    // The result is not checked here: without the directory, creating the temporary file fails and
    // reports the error.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Placed beside the target because rename() does not work across file systems.
    const std::string tmp = path + ".tmp";
    if (!writeSynced(tmp, data, error)) {
        ::unlink(tmp.c_str());
        return false;
    }
    std::string backupError;
    // On a first write there is no old file, so the backup is skipped.
    if (!backupPath.empty() && fs::is_regular_file(target, ec) && !copyAtomically(path, backupPath, &backupError))
        Log::error("FileUtils: no backup of %s kept: %s", path.c_str(), backupError.c_str());
    if (!renameOver(tmp, path, error)) {
        ::unlink(tmp.c_str());
        return false;
    }
    syncDirectory(target.parent_path());
    return true;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& absPath) const {
    std::string error;
    // A message set here also serves as the flag that skips the write and goes straight to the
    // log.
    if (!fs::path(absPath).is_absolute()) error = "not an absolute path";
    if (error.empty() && writeFileAtomically(text, absPath, "", &error)) return true;
    Log::error("FileUtils: cannot write '%s': %s", absPath.c_str(), error.c_str());
    return false;
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& absPath) const {
    return writeStringToFile(plist::serialize(Value(map)), absPath);
}

std::string FileUtils::getWritablePath() {
    if (!writablePath_.empty()) return writablePath_;
    const std::string app = getApplicationName();
    // SDL expects an organisation and an application name; the same name fills both. The returned
    // string has to be freed with SDL_free().
    char* pref = SDL_GetPrefPath(app.c_str(), app.c_str());
    if (pref) {
        writablePath_ = withSlash(pref);
        SDL_free(pref);
        return writablePath_;
    }
    Log::error("FileUtils: no user data directory (%s); using the working directory", SDL_GetError());
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    // An application named "demo" started in /tmp gets /tmp/demo-data/. If the working directory
    // cannot be determined, "." takes its place.
    setWritablePath(((ec ? fs::path(".") : cwd) / (app + "-data")).string());
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The trailing slash lets a file name be appended directly.
    writablePath_ = withSlash(dir);
}

} // namespace engine
