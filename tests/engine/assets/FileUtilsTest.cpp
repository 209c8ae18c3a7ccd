/*
 * Checks how files are found, read and written under an asset root, using real files in a scratch
 * folder. SetUp makes the folder, points the FileUtils singleton at its "root" subfolder and
 * captures the log; TearDown undoes this in reverse. Files put beside "root" rather than in it
 * serve to show which names may leave the root. Failures are checked twice, by the returned value
 * and by the captured log lines.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
namespace fs = std::filesystem;

namespace {

const char* const kMapPlist = "<plist version=\"1.0\"><dict><key>hp</key><integer>30</integer></dict></plist>";
const char* const kArrayPlist = "<plist version=\"1.0\"><array><string>a</string></array></plist>";

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run at the same time out of each other's
        // folders. A folder left by an earlier run with the same id is removed first.
        dir_ = fs::path(OSTRAKAL_BINARY_DIR) / "test-tmp" /
               (std::string("FileUtils_") + info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "root" / "hero");
        savedRoot_ = files()->getAssetRoot();
        files()->setAssetRoot((dir_ / "root").string());
        engine::Log::setCapture(&log_);
    }
    void TearDown() override {
        // The log holds a pointer to log_, a member of this fixture, so it must let go before the
        // fixture is destroyed.
        engine::Log::setCapture(nullptr);
        files()->setAssetRoot(savedRoot_);
        fs::remove_all(dir_);
    }

    static FileUtils* files() { return FileUtils::getInstance(); }
    // Paths are relative to dir_, not to the asset root, and the parent folder must exist. The
    // temporary stream closes at the end of the statement, so the text is on disk before the next
    // line reads it.
    void put(const fs::path& relative, const std::string& text) { std::ofstream(dir_ / relative) << text; }
    static std::string slurp(const fs::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool logMentions(const std::string& text) const {
        for (const std::string& line : log_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    fs::path dir_;
    std::string savedRoot_;
    std::vector<std::string> log_;
};

TEST_F(FileUtilsTest, AssetRootComesFromFlagThenEnvironmentThenBuildTree) {
    const char* saved = std::getenv("OSTRAKAL_ASSETS");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    std::string savedEnv = saved ? saved : "";
    setenv("OSTRAKAL_ASSETS", "/from/env", 1);
    EXPECT_EQ(FileUtils::resolveAssetRoot("/from/flag"), "/from/flag");
    EXPECT_EQ(FileUtils::resolveAssetRoot(""), "/from/env");
    // A variable that is set but empty counts as not set, so the lookup goes on to the fallback.
    setenv("OSTRAKAL_ASSETS", "", 1);
    std::string fallback = FileUtils::resolveAssetRoot("");
    EXPECT_NE(fallback, "");
    EXPECT_EQ(fs::path(fallback).filename(), "assets");
    // A variable that was unset must be removed again, not left as "". The checks above are
    // EXPECT, which do not return on failure, so this is reached even then.
    if (saved)
        setenv("OSTRAKAL_ASSETS", savedEnv.c_str(), 1);
    else
        unsetenv("OSTRAKAL_ASSETS");
}

TEST_F(FileUtilsTest, NamesResolveUnderTheRootAndCannotLeaveIt) {
    put("root/hero/hero1.plist", kMapPlist);
    put("outside.txt", "secret");
    EXPECT_EQ(files()->fullPathForFilename("hero/hero1.plist"), (dir_ / "root" / "hero" / "hero1.plist").string());
    EXPECT_TRUE(files()->isFileExist("hero/hero1.plist"));
    EXPECT_FALSE(files()->isFileExist("hero/missing.plist"));
    EXPECT_FALSE(files()->isFileExist("hero")); // a folder is not a file
    EXPECT_EQ(files()->fullPathForFilename(""), "");

    // An absolute path given by the program passes through.
    const std::string absolute = (dir_ / "outside.txt").string();
    EXPECT_EQ(files()->getStringFromFile(absolute), "secret");

    // A relative name that climbs out is refused and logged, although the file exists.
    EXPECT_EQ(files()->getStringFromFile("../outside.txt"), "");
    // The path goes down into hero, up to root and up once more to dir_, so looking for ".." at
    // the start of a name would not be enough to catch it.
    EXPECT_EQ(files()->fullPathForFilename("hero/../../outside.txt"), "");
    EXPECT_TRUE(logMentions("'../outside.txt'"));
}

TEST_F(FileUtilsTest, ReadsTextAndBytes) {
    // The length 4 is given because a plain literal would end at the NUL byte.
    put("root/data.bin", std::string("a\0b\n", 4));
    EXPECT_EQ(files()->getStringFromFile("data.bin"), std::string("a\0b\n", 4));
    EXPECT_EQ(files()->getDataFromFile("data.bin"), (std::vector<uint8_t>{'a', 0, 'b', '\n'}));
    EXPECT_TRUE(files()->getDataFromFile("nothing.bin").empty());
    EXPECT_TRUE(logMentions("'nothing.bin'"));
}

TEST_F(FileUtilsTest, PlistFaultsAreToldApartAndLoggedWithTheFileName) {
    put("root/map.plist", kMapPlist);
    put("root/array.xml", kArrayPlist);
    put("root/broken.plist", "<plist><dict><key>hp</key><integer>3");
    struct Case {
        const char* name;
        Value::Type expected;
        FileUtils::ReadResult result;
    };
    // The map and the array are each read as both types, which separates a wrong root type from
    // text that does not parse. The array's ".xml" name shows that the suffix does not decide the
    // outcome.
    const Case cases[] = {
        {"map.plist", Value::Type::Map, FileUtils::ReadResult::Ok},
        {"array.xml", Value::Type::Vector, FileUtils::ReadResult::Ok},
        {"array.xml", Value::Type::Map, FileUtils::ReadResult::WrongType},
        {"map.plist", Value::Type::Vector, FileUtils::ReadResult::WrongType},
        {"broken.plist", Value::Type::Map, FileUtils::ReadResult::Malformed},
        {"missing.plist", Value::Type::Map, FileUtils::ReadResult::Missing},
        {"../map.plist", Value::Type::Map, FileUtils::ReadResult::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " as " + std::to_string(static_cast<int>(c.expected)));
        Value out;
        std::string error;
        EXPECT_EQ(files()->readPlistAs(c.name, c.expected, out, &error), c.result) << error;
        // Exactly one of the two outputs is filled: a value on Ok, an error text otherwise.
        EXPECT_EQ(error.empty(), c.result == FileUtils::ReadResult::Ok);
        EXPECT_EQ(out.isNull(), c.result != FileUtils::ReadResult::Ok);

        // The same name now goes through the getters that return a bare container. Clearing the
        // log first lets the count below show that a failure writes exactly one line and a success
        // none.
        log_.clear();
        bool empty = c.expected == Value::Type::Map ? files()->getValueMapFromFile(c.name).empty()
                                                    : files()->getValueVectorFromFile(c.name).empty();
        EXPECT_EQ(empty, c.result != FileUtils::ReadResult::Ok);
        EXPECT_EQ(log_.size(), c.result == FileUtils::ReadResult::Ok ? 0u : 1u);
        if (c.result != FileUtils::ReadResult::Ok) {
            EXPECT_TRUE(logMentions(std::string("'") + c.name + "'"));
        }
    }
    EXPECT_EQ(files()->getValueMapFromFile("map.plist").at("hp").asInt(), 30);
}

TEST_F(FileUtilsTest, WritesAtomicallyAndKeepsTheBackup) {
    // SetUp does not create "save", so the first write also has to make the folder.
    const std::string path = (dir_ / "save" / "data.plist").string();
    ValueMap first{{"gold", Value(10)}, {"name", Value("a & b")}};
    ASSERT_TRUE(files()->writeValueMapToFile(first, path));
    EXPECT_EQ(files()->getValueMapFromFile(path), first);

    // Given a backup path, the write moves the previous content there: the file now holds "second"
    // while the backup still parses as the first map.
    ASSERT_TRUE(FileUtils::writeFileAtomically("second", path, path + ".bak"));
    EXPECT_EQ(slurp(path), "second");
    EXPECT_EQ(files()->getValueMapFromFile(path + ".bak"), first);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_FALSE(fs::exists(path + ".bak.tmp"));

    // Writing takes no relative name, and the next check shows that nothing landed in the working
    // directory.
    EXPECT_FALSE(files()->writeStringToFile("x", "relative.txt"));
    EXPECT_FALSE(fs::exists("relative.txt"));
}

} // namespace
