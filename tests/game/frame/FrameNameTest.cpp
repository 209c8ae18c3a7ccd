/*
 * Runs a table of patterns through FrameName::format, which puts one number into a frame or
 * animation name, and compares the text that comes out.
 */
#include <gtest/gtest.h>

#include "frame/FrameName.h"

namespace {

TEST(FrameNameTest, PrintsTheCatalogueConversions) {
    struct Case {
        const char* format;
        int number;
        const char* expected;
    };
    // Digits before the percent sign are plain text, so "0%003d" with 73 prints 0 and then 073.
    // "%0d" has a zero flag but no width, so 5 stays a single digit.
    constexpr Case cases[] = {
        {"desertExecutioner_0%003d.png", 73, "desertExecutioner_0073.png"},
        {"scorpion_0%003d.png", 7, "scorpion_0007.png"},
        {"Templar_0%03d.png", 103, "Templar_0103.png"},
        {"NecromancerDeathKnight_00%02d.png", 1, "NecromancerDeathKnight_0001.png"},
        {"kestrun/standard/idle/idle_0%02d.png", 0, "kestrun/standard/idle/idle_000.png"},
        {"valdrin/standard/skill effect/skill_effect_0%02d.png", 13,
         "valdrin/standard/skill effect/skill_effect_013.png"},
        {"%0dn.png", 5, "5n.png"},
        {"level%d_shoot_down", 2, "level2_shoot_down"},
        // Only one conversion is filled; unknown ones stay as text.
        {"a%d_%d", 1, "a1_%d"},
        {"bad%s", 1, "bad%s"},
        {"plain.png", 1, "plain.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameName::format(c.format, c.number), c.expected) << c.format;
}

} // namespace
