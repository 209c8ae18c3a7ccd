#pragma once
// The command line of the ostrakal executable.
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
    bool headless = false;
    bool help = false;
    long frames = -1;       // --frames N
    double seconds = -1;    // --seconds S
    double dt = 1.0 / 60.0; // --dt
    std::optional<unsigned> seed;
    std::string settingsFile;
    std::string assetsDir;
    std::string scriptFile;
    std::string dumpSceneFile;
    std::string screenshotFile;
    // --audio-log FILE: every effect played and every music call, one line each with its game time.
    std::string audioLogFile;
    // --frame-log FILE: window runs write one line per frame with its work time and the time since the last
    // present.
    std::string frameLogFile;
    // --draw-every-frame: headless runs draw every frame offscreen, not only the frames they capture.
    bool drawEveryFrame = false;
    int windowWidth = 1138, windowHeight = 640;
    bool fullscreen = false;
    bool mute = false;
    // --battle LEVEL:MODE: build that battle right after loading.
    int battleLevel = -1, battleMode = 0;
    // --slot N: the save slot a --battle run plays in (1-3).
    int slot = 1;
};

// The shortest step --dt takes, and the most frames a run may ask for (--frames, or --seconds / --dt):
// beyond them a run would take hours or its frame count would not fit.
constexpr double kMinStep = 1e-4;
constexpr long kMaxFrames = 100000000;

// Parses argv; on a bad flag returns false with a message naming it.
bool parseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error);
std::string usage();
// The frames a headless run steps: --frames, else --seconds / --dt rounded, else 60.
long frameCount(const Options& options);

} // namespace host
