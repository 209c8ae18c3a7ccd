/*
 * Turns a script's text into a time-ordered list of commands and plays the due ones into the
 * director as game time advances. load reads the file and passes its text to parse, which refuses
 * a time smaller than the one before, so apply can walk the list with the single index next_ and
 * stop at the first command not yet due. A tap spans two calls of apply: the press is queued in
 * one, the release waits in pendingUps_ for the next. Failures return false with a message, and
 * load puts the path in front of it.
 */
#include "host/ScriptPlayer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <sstream>

#include "engine/director/Director.h"

namespace host {

namespace {
// Opens without blocking (a FIFO with no writer would wait for ever), then takes only a regular file of at
// most kMaxFileSize bytes.
bool readScriptFile(const std::string& path, std::string& out, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return error = std::strerror(errno), false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok)
        error = std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        ok = false, error = "not a regular file";
    else if (info.st_size > static_cast<off_t>(ScriptPlayer::kMaxFileSize))
        ok = false, error = "larger than 1 MiB";
    char block[1 << 14];
    while (ok) {
        const ssize_t n = ::read(fd, block, sizeof block);
        // A signal that interrupts the read is no failure, so the read is tried again. End of file
        // and a real error both leave the loop below, but only the error clears ok.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false, error = std::strerror(errno);
        if (n <= 0) break;
        out.append(block, static_cast<size_t>(n));
        // A file that grows while it is read is held to the same size.
        if (out.size() > ScriptPlayer::kMaxFileSize) ok = false, error = "larger than 1 MiB";
    }
    ::close(fd);
    return ok;
}

// Points beyond this many design units from the origin are refused: the screen is about a thousand wide,
// and a far larger value would leave the float range of the touch code's arithmetic.
bool readPoint(std::istringstream& in, engine::Vec2& p) {
    // Read as double so that the range is checked before the value is narrowed to float. On
    // failure p is left untouched.
    double x = 0, y = 0;
    if (!(in >> x >> y)) return false;
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > ScriptPlayer::kMaxCoordinate ||
        std::fabs(y) > ScriptPlayer::kMaxCoordinate)
        return false;
    p = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    return true;
}
} // namespace

bool ScriptPlayer::parse(const std::string& text, std::string& error) {
    commands_.clear();
    next_ = 0;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    double last = 0;
    while (std::getline(lines, line)) {
        number++;
        size_t hash = line.find('#');
        // The cut comes before any parsing, so a file name in a script cannot contain '#'.
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::string word;
        ScriptCommand c{};
        c.line = number;
        if (!(in >> c.time)) {
            // A line without a time is skipped only when it is blank; '\r' counts as blank so that
            // scripts with CRLF line ends work. Skipped lines still count in number.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = "line " + std::to_string(number) + ": expected a time";
            return false;
        }
        if (!(in >> word)) return error = "line " + std::to_string(number) + ": expected a command", false;
        bool ok = true;
        if (word == "tap")
            c.kind = ScriptCommand::Kind::Tap, ok = readPoint(in, c.point);
        else if (word == "down" || word == "move" || word == "up") {
            c.kind = word == "down"   ? ScriptCommand::Kind::Down
                     : word == "move" ? ScriptCommand::Kind::Move
                                      : ScriptCommand::Kind::Up;
            ok = static_cast<bool>(in >> c.id) && readPoint(in, c.point);
        } else if (word == "key") {
            c.kind = ScriptCommand::Kind::Key;
            ok = static_cast<bool>(in >> c.text) && c.text == "back";
        } else if (word == "dump" || word == "shot") {
            c.kind = word == "dump" ? ScriptCommand::Kind::Dump : ScriptCommand::Kind::Shot;
            ok = static_cast<bool>(in >> c.text);
        } else {
            error = "line " + std::to_string(number) + ": unknown command '" + word + "'";
            return false;
        }
        std::string rest;
        // A word left over is an error too: "tap 10 20 30" fails on the 30, and a file name with a
        // space in it is refused.
        if (!ok || (in >> rest)) return error = "line " + std::to_string(number) + ": bad arguments to " + word, false;
        // Equal times are allowed and keep the order of the script. As last starts at 0, a
        // negative time is refused even on the first line.
        if (c.time < last) return error = "line " + std::to_string(number) + ": time goes backwards", false;
        last = c.time;
        commands_.push_back(c);
    }
    return true;
}

bool ScriptPlayer::needsScreenshots() const {
    for (const ScriptCommand& c : commands_)
        if (c.kind == ScriptCommand::Kind::Shot) return true;
    return false;
}

bool ScriptPlayer::load(const std::string& path, std::string& error) {
    std::string text;
    if (!readScriptFile(path, text, error)) {
        error = "cannot read script " + path + ": " + error;
        return false;
    }
    if (!parse(text, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool ScriptPlayer::apply(double now, const std::function<bool(const std::string&)>& dump,
                         const std::function<bool(const std::string&)>& shot) {
    engine::Director* d = engine::Director::getInstance();
    // Releases left by the previous call go first, so an earlier tap is lifted before a new one
    // presses touch 0 again.
    for (const engine::Vec2& p : pendingUps_)
        d->queueTouchEnded(0, p);
    pendingUps_.clear();
    bool ok = true;
    // A now that rounding left a hair early still counts: at 0.4999999999 a command written for
    // 0.5 is due.
    const double tolerance = 1e-9;
    while (next_ < commands_.size() && commands_[next_].time <= now + tolerance) {
        // The index moves on before the command runs, so a command whose handler fails is not
        // tried again.
        const ScriptCommand& c = commands_[next_++];
        switch (c.kind) {
        case ScriptCommand::Kind::Tap:
            d->queueTouchBegan(0, c.point);
            pendingUps_.push_back(c.point);
            break;
        case ScriptCommand::Kind::Down:
            d->queueTouchBegan(c.id, c.point);
            break;
        case ScriptCommand::Kind::Move:
            d->queueTouchMoved(c.id, c.point);
            break;
        case ScriptCommand::Kind::Up:
            d->queueTouchEnded(c.id, c.point);
            break;
        case ScriptCommand::Kind::Key:
            d->queueKey(engine::KeyCode::Back, true);
            d->queueKey(engine::KeyCode::Back, false);
            break;
        case ScriptCommand::Kind::Dump:
            // The handler stands before the && so that it runs even when an earlier one has
            // failed; ok then stays false to the end.
            ok = dump(c.text) && ok;
            break;
        case ScriptCommand::Kind::Shot:
            ok = shot(c.text) && ok;
            break;
        }
    }
    return ok;
}

} // namespace host
