/*
 * Turns the argument list into an Options value and works out how many frames a headless run
 * steps. parseCommandLine walks the arguments once, passes their values through strict converters
 * and finally runs the checks that need two options together. It stops at the first error with a
 * message, and Options may be partly filled by then, so the caller should drop it. frameCount
 * relies on the limits kept here: after a successful parse dt is at least kMinStep and the
 * quotient of seconds and dt fits a long.
 */
#include "host/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace host {

namespace {
// Accepts text only when strtol reads it to the very end: "12" gives 12, while "12a" stops at the
// 'a' and fails. errno is cleared first because strtol sets it on overflow but leaves it alone on
// success. `out` is written only on success.
bool toLong(const std::string& text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno || *end) return false;
    out = v;
    return true;
}

// Longest run accepted in game time.
constexpr double kMaxSeconds = 1e6;

// Only finite numbers: "nan" and "inf" read as doubles but pass no range check.
bool toDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // A successful strtod does not reset errno, so without this an error left by an earlier call
    // would refuse a good number.
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    if (errno || *end || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Splits at the first 'x': "1138x640" gives 1138 and 640. A missing half is an empty string, which
// toLong refuses, and in "1x2x3" the second half "2x3" fails at its 'x'.
bool parseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    long lw = 0, lh = 0;
    if (x == std::string::npos || !toLong(text.substr(0, x), lw) || !toLong(text.substr(x + 1), lh)) return false;
    // The range is checked while the values are still long, so the casts to int below cannot lose
    // anything. Both ends, 64 and 16384, are accepted.
    if (lw < 64 || lh < 64 || lw > 16384 || lh > 16384) return false;
    w = static_cast<int>(lw);
    h = static_cast<int>(lh);
    return true;
}

// Reads "3:1" as level 3, mode 1. Both outputs stay untouched unless both halves are good, so a
// refused text leaves no half-set battle.
bool parseBattle(const std::string& text, int& level, int& mode) {
    size_t colon = text.find(':');
    long l = 0, m = 0;
    if (colon == std::string::npos || !toLong(text.substr(0, colon), l) || !toLong(text.substr(colon + 1), m))
        return false;
    if (l < 0 || l > 16 || m < 0 || m > 2) return false;
    level = static_cast<int>(l);
    mode = static_cast<int>(m);
    return true;
}
} // namespace

std::string usage() {
    return "usage: ostrakal [options]              the game in a window; with no display run it as\n"
           "                                       xvfb-run -a ostrakal [options], or headless:\n"
           "       ostrakal --headless [options]   no window, a fixed time step (tests, tools, scripts)\n"
           "\n"
           "In a window and headless alike:\n"
           "  --battle L:M        build the battle of level L in play mode M after loading\n"
           "                      (straight into a battle, past the title and the campaign map)\n"
           "  --slot N            the save slot of a --battle run (1-3, default 1)\n"
           "  --frames N          run N frames, then quit\n"
           "  --seconds S         run S seconds of game time, then quit\n"
           "  --script FILE       timed touches and keys in design points (see README)\n"
           "  --dump-scene FILE   JSON of the running scene at the end\n"
           "  --screenshot FILE   PNG of the last frame\n"
           "  --audio-log FILE    one line per effect played and per music start, pause, resume and stop,\n"
           "                      with its game time\n"
           "  --seed N            seed of the random source\n"
           "  --mute              no sound\n"
           "  --assets DIR        asset folder (default: OSTRAKAL_ASSETS, the build tree, next to the binary)\n"
           "  --settings FILE     settings file (default: the user's data folder)\n"
           "Only in a window:\n"
           "  --windowed WxH      window size in pixels (default 1138x640)\n"
           "  --fullscreen        start fullscreen (F11 or Alt+Enter toggles)\n"
           "  --frame-log FILE    one line per frame: its number, its work time and the time since the\n"
           "                      previous present, in ms\n"
           "Only headless:\n"
           "  --headless          no window: fixed time step, 60 frames unless --frames or --seconds\n"
           "  --dt SECONDS        time step (default 1/60)\n"
           "  --draw-every-frame  draw every frame offscreen (else only the frames captured)\n"
           "\n"
           "  --help              this text\n";
}

bool parseCommandLine(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the argument after the current flag and advances i past it, so the loop does not
        // read it as a flag. It takes whatever comes next: "--script --mute" makes "--mute" the
        // file name.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "missing value after " + a;
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--mute")
            o.mute = true;
        else if (a == "--draw-every-frame")
            o.drawEveryFrame = true;
        else if (a == "--frames") {
            // A negative count is refused because -1 in Options means "not given"; 0 is valid and
            // runs no frames. The return below uses the comma operator: it stores the message,
            // then yields false.
            if (!value(v) || !toLong(v, o.frames) || o.frames < 0 || o.frames > kMaxFrames)
                return error = "bad --frames (want 0 to 100000000): " + v, false;
        } else if (a == "--seconds") {
            if (!value(v) || !toDouble(v, o.seconds) || o.seconds < 0 || o.seconds > kMaxSeconds)
                return error = "bad --seconds: " + v, false;
        } else if (a == "--dt") {
            // The lower bound also keeps the divisions by dt, here and in frameCount, away from
            // zero.
            if (!value(v) || !toDouble(v, o.dt) || o.dt < kMinStep || o.dt > 1)
                return error = "bad --dt (want 0.0001 to 1 s): " + v, false;
        } else if (a == "--seed") {
            // Parsed into a local first, so the optional seed stays empty unless a good value was
            // given.
            long s = 0;
            if (!value(v) || !toLong(v, s) || s < 0) return error = "bad --seed: " + v, false;
            o.seed = static_cast<unsigned>(s);
        } else if (a == "--settings") {
            if (!value(o.settingsFile)) return false;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return false;
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return false;
        } else if (a == "--dump-scene") {
            if (!value(o.dumpSceneFile)) return false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotFile)) return false;
        } else if (a == "--audio-log") {
            if (!value(o.audioLogFile)) return false;
        } else if (a == "--frame-log") {
            if (!value(o.frameLogFile)) return false;
        } else if (a == "--windowed") {
            if (!value(v) || !parseSize(v, o.windowWidth, o.windowHeight)) return error = "bad --windowed: " + v, false;
        } else if (a == "--slot") {
            long n = 0;
            if (!value(v) || !toLong(v, n) || n < 1 || n > 3) return error = "bad --slot (want 1-3): " + v, false;
            o.slot = static_cast<int>(n);
        } else if (a == "--battle") {
            if (!value(v) || !parseBattle(v, o.battleLevel, o.battleMode))
                return error = "bad --battle (want LEVEL:MODE, 0-16:0-2): " + v, false;
        } else {
            error = "unknown option: " + a;
            return false;
        }
    }
    // Tested after the loop because --headless may come after --frame-log on the command line.
    if (o.headless && !o.frameLogFile.empty()) {
        error = "--frame-log works only in a window (a headless run presents no frames)";
        return false;
    }
    // Checked once both are known, in whatever order they came.
    if (o.seconds >= 0 && o.seconds / o.dt > static_cast<double>(kMaxFrames)) {
        error = "too many frames: --seconds / --dt is above 100000000";
        return false;
    }
    return true;
}

// An explicit frame count wins over a time when both are given. The window loop does not use this
// function; it tests both limits itself.
long frameCount(const Options& o) {
    if (o.frames >= 0) return o.frames;
    // Adding 0.5 before the cast rounds to the nearest frame and absorbs division error: 1 s at
    // 1/60 gives 60 even if the quotient lands just below it.
    if (o.seconds >= 0) return static_cast<long>(o.seconds / o.dt + 0.5);
    return 60;
}

} // namespace host
