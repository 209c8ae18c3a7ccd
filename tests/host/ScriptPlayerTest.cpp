#include <gtest/gtest.h>

#include "host/CommandLine.h"
#include "host/ScriptPlayer.h"

namespace {

TEST(ScriptPlayerTest, ParsesEveryCommandAndRejectsBadLines) {
    host::ScriptPlayer script;
    std::string error;
    ASSERT_TRUE(script.parse("# warm up\n0.50 tap 600 320\n1.00 down 0 600 320\n1.10 move 0 640 320\n"
                             "1.20 up 0 640 320\n2.00 key back\n3.00 dump out.json\n3.5 shot a.png\n",
                             error))
        << error;
    EXPECT_EQ(script.commands().size(), 7u);
    EXPECT_TRUE(script.needsScreenshots());
    struct Bad {
        const char* text;
        const char* why;
    } bad[] = {{"1 jump 3 4", "unknown command"},     {"1 tap 3", "bad arguments"},
               {"2 tap 1 1\n1 tap 1 1", "backwards"}, {"x tap 1 1", "expected a time"},
               {"1 key home", "bad arguments"},       {"1 tap 1 1 1", "bad arguments"}};
    for (const Bad& b : bad) {
        EXPECT_FALSE(script.parse(b.text, error)) << b.text;
        EXPECT_NE(error.find(b.why), std::string::npos) << error;
    }
}

TEST(CommandLineTest, FlagsParseAndBadValuesAreNamed) {
    host::Options o;
    std::string error;
    ASSERT_TRUE(
        host::parseCommandLine({"--frames", "120", "--dt", "0.02", "--seed", "7", "--battle", "3:2"}, o, error));
    EXPECT_FALSE(o.headless) << "only --headless leaves the window out; the window honours the limits too";
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.battleLevel, 3);
    EXPECT_EQ(o.battleMode, 2);
    for (auto args : std::vector<std::vector<std::string>>{{"--frames", "x"},
                                                           {"--dt"},
                                                           {"--battle", "17:0"},
                                                           {"--windowed", "10x10"},
                                                           {"--what"},
                                                           {"--dt", "nan"},
                                                           {"--seconds", "inf"},
                                                           {"--seconds", "1e300"}}) {
        host::Options bad;
        EXPECT_FALSE(host::parseCommandLine(args, bad, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
