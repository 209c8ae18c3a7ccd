/*
 * Exercises the text that drives the host: timed input scripts, command-line flags and the frame
 * count worked out from them. Parsing and loading return false on bad input and explain themselves
 * through an error string, so the tests check that text as well as the result. The flag tests also
 * read the help text, and the file test builds its own temporary folder and removes it at the end.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/CommandLine.h"
#include "host/ScriptPlayer.h"

namespace {

namespace fs = std::filesystem;

TEST(ScriptPlayerTest, ParsesEveryCommandAndRejectsBadLines) {
    host::ScriptPlayer script;
    std::string error;
    ASSERT_TRUE(script.parse("# warm up\n0.50 tap 600 320\n1.00 down 0 600 320\n1.10 move 0 640 320\n"
                             "1.20 up 0 640 320\n2.00 key back\n3.00 dump out.json\n3.5 shot a.png\n",
                             error))
        << error;
    // Eight lines give seven commands, because the line starting with # is a comment.
    EXPECT_EQ(script.commands().size(), 7u);
    EXPECT_TRUE(script.needsScreenshots());
    struct Bad {
        const char* text;
        const char* why;
    } bad[] = {{"1 jump 3 4", "unknown command"},
               {"1 tap 3", "bad arguments"},
               {"2 tap 1 1\n1 tap 1 1", "backwards"},
               {"x tap 1 1", "expected a time"},
               {"1 key home", "bad arguments"},
               {"1 tap 1 1 1", "bad arguments"},
               // Coordinates are bounded at parse time.
               {"1 move 0 1e30 5", "bad arguments"},
               {"1 tap 100001 0", "bad arguments"},
               {"1 down 0 0 -1e300", "bad arguments"}};
    // The same player has already parsed a good script, so an earlier success must not hide a
    // later failure. In the backwards case each line is valid alone; only the step from 2 s to 1 s
    // is refused.
    for (const Bad& b : bad) {
        EXPECT_FALSE(script.parse(b.text, error)) << b.text;
        EXPECT_NE(error.find(b.why), std::string::npos) << error;
    }
}

// Only a regular file of a bounded size is read: no endless device, no FIFO that blocks, no folder.
TEST(ScriptPlayerTest, LoadsOnlyABoundedRegularFile) {
    // The process id keeps test runs that share a build folder out of each other's files.
    const fs::path dir = fs::path(OSTRAKAL_BINARY_DIR) / "test-tmp" / ("ScriptPlayer_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    // Nobody writes to this FIFO, so a loader that simply opened it for reading would hang the
    // test.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    // One byte over the limit and made of # only: the content would pass as a comment, which
    // leaves the size as the reason to refuse it.
    std::ofstream(dir / "big.txt") << std::string(host::ScriptPlayer::kMaxFileSize + 1, '#');
    std::ofstream(dir / "good.txt") << "0.5 tap 1 2\n";
    host::ScriptPlayer script;
    std::string error;
    // The last path was never created, so a file that does not exist is covered too. Each error
    // must name the path it is about.
    for (const fs::path& bad : {dir / "folder", dir / "fifo", fs::path("/dev/zero"), dir / "big.txt", dir / "none"}) {
        EXPECT_FALSE(script.load(bad.string(), error)) << bad;
        EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
    }
    EXPECT_TRUE(script.load((dir / "good.txt").string(), error)) << error;
    EXPECT_EQ(script.commands().size(), 1u);
    fs::remove_all(dir);
}

TEST(CommandLineTest, FlagsParseAndBadValuesAreNamed) {
    host::Options o;
    std::string error;
    ASSERT_TRUE(
        host::parseCommandLine({"--frames", "120", "--dt", "0.02", "--seed", "7", "--battle", "3:2"}, o, error));
    EXPECT_FALSE(o.headless) << "only --headless leaves the window out; the window honours the limits too";
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(*o.seed, 7u);
    // "3:2" is split at the colon into level 3 and mode 2.
    EXPECT_EQ(o.battleLevel, 3);
    EXPECT_EQ(o.battleMode, 2);
    // Some of these fail on one value, others only on the combination: 2 s in steps of 1e-9 would
    // be 2e9 frames, and 1e6 s in steps of 0.0001 would be 1e10, both above the cap of 100000000.
    for (auto args : std::vector<std::vector<std::string>>{{"--frames", "x"},
                                                           {"--dt"},
                                                           {"--battle", "17:0"},
                                                           {"--windowed", "10x10"},
                                                           {"--what"},
                                                           {"--dt", "nan"},
                                                           {"--seconds", "inf"},
                                                           {"--seconds", "1e300"},
                                                           // Steps and frame counts are bounded.
                                                           {"--dt", "1e-5"},
                                                           {"--seconds", "1e6", "--dt", "1e-15"},
                                                           {"--seconds", "2", "--dt", "1e-9"},
                                                           {"--dt", "0.0001", "--seconds", "1e6"},
                                                           {"--frames", "100000001"}}) {
        // Fresh options for each case, so nothing set by an earlier command line carries over.
        host::Options bad;
        EXPECT_FALSE(host::parseCommandLine(args, bad, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

// --help names every flag once, under the one heading that says where it works.
TEST(CommandLineTest, HelpSaysWhereEachFlagWorks) {
    const std::string text = host::usage();
    const size_t both = text.find("In a window and headless alike:");
    const size_t window = text.find("Only in a window:");
    const size_t headless = text.find("Only headless:");
    ASSERT_NE(both, std::string::npos) << text;
    ASSERT_NE(window, std::string::npos) << text;
    ASSERT_NE(headless, std::string::npos) << text;
    // The section lookup below compares positions only, so it depends on the headings coming in
    // this order.
    ASSERT_LT(both, window);
    ASSERT_LT(window, headless);
    // Returns 0, 1 or 2 for the last heading before the flag, or -1 when the flag is absent,
    // listed twice or above all headings. The two spaces before and the one after pick out the
    // entry in the list, not a mention in running text or the start of a longer flag.
    const auto section = [&](const std::string& flag) {
        const size_t at = text.find("  " + flag + " ");
        if (at == std::string::npos || text.find("  " + flag + " ", at + 1) != std::string::npos) return -1;
        return at > headless ? 2 : at > window ? 1 : at > both ? 0 : -1;
    };
    for (const char* flag : {"--battle", "--slot", "--frames", "--seconds", "--script", "--dump-scene", "--screenshot",
                             "--audio-log", "--seed", "--mute", "--assets", "--settings"})
        EXPECT_EQ(section(flag), 0) << flag;
    for (const char* flag : {"--windowed", "--fullscreen"})
        EXPECT_EQ(section(flag), 1) << flag;
    for (const char* flag : {"--headless", "--dt", "--draw-every-frame"})
        EXPECT_EQ(section(flag), 2) << flag;
    EXPECT_NE(text.find("xvfb-run"), std::string::npos) << text;
    host::Options o;
    std::string error;
    ASSERT_TRUE(host::parseCommandLine({"--audio-log", "sounds.txt"}, o, error)) << error;
    EXPECT_EQ(o.audioLogFile, "sounds.txt");
    EXPECT_FALSE(host::parseCommandLine({"--audio-log"}, o, error));
}

// With no flags the answer is 60. Seconds are divided by the step: 2 s at the default step give
// 120 and at 1e-4 give 20000. 1e5 s at 0.001 make exactly 1e8 frames, which is the cap itself and
// still accepted.
TEST(CommandLineTest, FrameCountComesFromFramesOrSecondsWithinTheCap) {
    struct Case {
        std::vector<std::string> args;
        long frames;
    };
    const Case cases[] = {
        {{}, 60},
        {{"--frames", "7"}, 7},
        {{"--seconds", "2"}, 120},
        {{"--seconds", "2", "--dt", "1e-4"}, 20000},
        {{"--dt", "0.001", "--seconds", "1e5"}, host::kMaxFrames},
        {{"--frames", "100000000"}, host::kMaxFrames},
    };
    for (const Case& c : cases) {
        host::Options o;
        std::string error;
        ASSERT_TRUE(host::parseCommandLine(c.args, o, error)) << error;
        EXPECT_EQ(host::frameCount(o), c.frames) << error;
    }
}

} // namespace
