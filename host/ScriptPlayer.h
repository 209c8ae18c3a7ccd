#pragma once
// Timed input for headless runs. One command per line: "<seconds> <command> <args>", '#' starts a comment.
//   0.50 tap X Y          touch 0 down at X,Y this frame and up the next frame
//   1.00 down ID X Y      touch ID goes down
//   1.10 move ID X Y      touch ID moves
//   1.20 up ID X Y        touch ID lifts
//   2.00 key back         back key pressed and released
//   3.00 dump FILE        scene dump (JSON) to FILE
//   3.50 shot FILE        screenshot (PNG) to FILE
// Times are seconds of game time since start (host steps, counted also while paused), in design points.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace host {

struct ScriptCommand {
    enum class Kind { Tap, Down, Move, Up, Key, Dump, Shot } kind;
    double time = 0;
    int id = 0;
    engine::Vec2 point;
    std::string text; // key name or file
    int line = 0;
};

class ScriptPlayer {
public:
    // Coordinates of a touch are within this many design units of the origin, else the line is refused.
    static constexpr double kMaxCoordinate = 100000;
    // Only a regular file up to this size is read as a script.
    static constexpr size_t kMaxFileSize = 1 << 20;

    // Parses a script; false with a message naming the line on a bad command.
    bool parse(const std::string& text, std::string& error);
    // Reads and parses a script file: only a regular file of at most kMaxFileSize bytes.
    bool load(const std::string& path, std::string& error);

    // Queues every command due at `now` into the director; file commands go to the handlers.
    // Returns false when a handler failed.
    bool apply(double now, const std::function<bool(const std::string&)>& dump,
               const std::function<bool(const std::string&)>& shot);
    bool finished() const { return next_ >= commands_.size() && pendingUps_.empty(); }
    const std::vector<ScriptCommand>& commands() const { return commands_; }
    bool needsScreenshots() const;

private:
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    std::vector<engine::Vec2> pendingUps_;
};

} // namespace host
