// The application's name comes from the application: it tags the log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ApplicationName.h"
#include "engine/base/Log.h"

namespace {

TEST(ApplicationName, TagsTheLogLines) {
    const std::string before = engine::getApplicationName();
    engine::setApplicationName("tidepool");
    engine::setApplicationName(""); // an empty name keeps the one given
    std::vector<std::string> lines;
    engine::Log::setCapture(&lines);
    engine::Log::debug("hello");
    engine::Log::setCapture(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "tidepool: hello");
    engine::setApplicationName(before);
}

} // namespace
