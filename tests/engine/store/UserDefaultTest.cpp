/*
 * Checks the key-value settings store, first in memory and then backed by a plist file. Setters
 * change values in memory and mark the store dirty; flush(), destroying the store or replacing the
 * shared one writes them out. A write keeps the previous good contents beside the file as .bak,
 * and a file that does not parse is put aside as .corrupt while the backup is loaded. A store that
 * finds its file locked, unreadable or not a regular file works from memory with isSaving() false.
 * The file tests follow all this through reopened stores and the bytes on disk.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/store/UserDefault.h"

using engine::FileUtils;
using engine::UserDefault;
using engine::Value;
using engine::ValueMap;
namespace fs = std::filesystem;

namespace {

TEST(UserDefaultTest, TypedValuesDefaultsAndConversions) {
    auto store = UserDefault::createInMemory();
    EXPECT_EQ(store->getIntegerForKey("backeffect", 1), 1);
    EXPECT_EQ(store->getBoolForKey("missing", true), true);
    EXPECT_EQ(store->getFloatForKey("missing", 0.5f), 0.5f);
    EXPECT_EQ(store->getStringForKey("Slot1_HeroUsed", "none"), "none");

    store->setIntegerForKey("Slot1_Gem", 250);
    store->setBoolForKey("music", true);
    store->setFloatForKey("volume", 0.7f);
    store->setStringForKey("Slot1_HeroUsed", "archer");
    EXPECT_EQ(store->getIntegerForKey("Slot1_Gem"), 250);
    EXPECT_EQ(store->getBoolForKey("music"), true);
    EXPECT_EQ(store->getFloatForKey("volume"), 0.7f);
    EXPECT_EQ(store->getStringForKey("Slot1_HeroUsed"), "archer");

    // A value stored as one type reads as another through Value's conversions.
    store->setStringForKey("count", "12");
    store->setStringForKey("word", "abc");
    EXPECT_EQ(store->getIntegerForKey("count"), 12);
    // The default of 5 applies only when the key is missing. The key is there, and its text is no
    // number, so the conversion gives 0.
    EXPECT_EQ(store->getIntegerForKey("word", 5), 0);
    EXPECT_EQ(store->getBoolForKey("Slot1_Gem"), true);
    EXPECT_EQ(store->getStringForKey("volume"), "0.7");
    // The conversion to an integer drops the fraction, so 0.7 becomes 0 and is not rounded to 1.
    EXPECT_EQ(store->getIntegerForKey("volume"), 0);

    store->deleteValueForKey("Slot1_Gem");
    EXPECT_FALSE(store->hasKey("Slot1_Gem"));
    EXPECT_EQ(store->getIntegerForKey("Slot1_Gem", -1), -1);
}

TEST(UserDefaultTest, EmptyKeyIsRefused) {
    auto store = UserDefault::createInMemory();
    std::vector<std::string> log;
    engine::Log::setCapture(&log);
    store->setIntegerForKey("", 3);
    store->setStringForKey("", "x");
    // The log holds a pointer to the local vector, so capture ends before the vector goes out of
    // scope.
    engine::Log::setCapture(nullptr);
    EXPECT_FALSE(store->hasKey(""));
    // A refused write must leave the store clean, or the next flush would write a file for
    // nothing. Each of the two calls logs its own line.
    EXPECT_FALSE(store->isDirty());
    EXPECT_EQ(log.size(), 2u);
}

TEST(UserDefaultTest, ConcurrentWritesFromAnotherThreadAreKept) {
    auto store = UserDefault::createInMemory();
    // The two threads use different key prefixes, so the last value of each key depends on one
    // thread only and the result does not vary with their timing.
    std::thread host([&] {
        for (int i = 0; i < 2000; ++i)
            store->setIntegerForKey("host" + std::to_string(i % 50), i);
    });
    for (int i = 0; i < 2000; ++i) {
        store->setIntegerForKey("engine" + std::to_string(i % 50), i);
        // Flushing on every round makes flushes overlap with the other thread's writes, where a
        // value could get lost.
        store->flush();
    }
    host.join();
    // 2000 writes go 40 times round 50 keys, so key k is last written at i = 1950 + k; key 7, for
    // example, ends at 1957.
    for (int k = 0; k < 50; ++k) {
        EXPECT_EQ(store->getIntegerForKey("host" + std::to_string(k)), 1950 + k);
        EXPECT_EQ(store->getIntegerForKey("engine" + std::to_string(k)), 1950 + k);
    }
}

// Stores backed by a settings file in a fresh folder per test.
class UserDefaultFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep test processes running side by side out of each
        // other's folders. Leftovers under the same name are removed first, because a stray
        // settings file or backup would be loaded as earlier progress.
        dir_ = fs::path(OSTRAKAL_BINARY_DIR) / "test-tmp" /
               (std::string("UserDefault_") + info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "settings.plist").string();
        engine::Log::setCapture(&log_);
    }
    void TearDown() override {
        // Capture must stop before the fixture and its log_ vector are destroyed.
        engine::Log::setCapture(nullptr);
        fs::remove_all(dir_);
    }

    // Reads the raw bytes, so damaged files can be compared exactly. A file that cannot be opened
    // gives an empty string.
    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void overwrite(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Reads the file directly and not through a store, so a check sees what is on disk and takes
    // no part in locking, recovery or backups. A failed read is recorded as a test failure, but
    // the test goes on.
    static ValueMap readMap(const std::string& path) {
        Value root;
        EXPECT_EQ(FileUtils::getInstance()->readPlistAs(path, Value::Type::Map, root), FileUtils::ReadResult::Ok)
            << path;
        return root.asValueMap();
    }
    // Two flushes: the main file holds gold 200, the backup gold 100.
    void writeTwoGenerations() {
        // The store is local, so its lock on the file is gone when the method returns and the
        // caller can open the same path with saving enabled. A failed ASSERT in here leaves only
        // this method, not the calling test.
        auto store = UserDefault::createWithFile(path_);
        store->setIntegerForKey("Slot1_Gem", 100);
        store->setStringForKey("Slot1_HeroUsed", "archer");
        ASSERT_TRUE(store->flush());
        store->setIntegerForKey("Slot1_Gem", 200);
        ASSERT_TRUE(store->flush());
    }

    fs::path dir_;
    std::string path_;
    std::vector<std::string> log_;
};

TEST_F(UserDefaultFileTest, WritesAreCoalescedUntilFlushAndSurviveARestart) {
    auto store = UserDefault::createWithFile(path_);
    EXPECT_FALSE(store->isDirty());
    store->setIntegerForKey("Slot1_Gem", 5);
    store->setBoolForKey("vib", false);
    store->setFloatForKey("speed", 1.15f);
    EXPECT_TRUE(store->isDirty());
    EXPECT_FALSE(fs::exists(path_));

    ASSERT_TRUE(store->flush());
    EXPECT_FALSE(store->isDirty());
    EXPECT_EQ(readMap(path_).at("Slot1_Gem"), Value(5));
    // The temporary file beside the target must be gone once a flush has succeeded.
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));

    // Storing an unchanged value writes nothing.
    store->setIntegerForKey("Slot1_Gem", 5);
    EXPECT_FALSE(store->isDirty());

    // The first store is still alive and holds the lock, so this one only reads; the three values
    // must come from the file.
    auto reopened = UserDefault::createWithFile(path_);
    EXPECT_EQ(reopened->getIntegerForKey("Slot1_Gem"), 5);
    EXPECT_EQ(reopened->getBoolForKey("vib", true), false);
    // The comparison is exact: the text written for a float has to carry enough digits to give
    // back the same value.
    EXPECT_EQ(reopened->getFloatForKey("speed"), 1.15f);
    EXPECT_FALSE(reopened->isDirty());
}

// A text no XML file can hold is written with replacement characters: the file stays well-formed for a
// strict parser, and every count in it comes back.
TEST_F(UserDefaultFileTest, TextsXmlCannotHoldStillGiveAWellFormedFile) {
    {
        auto store = UserDefault::createWithFile(path_);
        store->setIntegerForKey("Slot1_Gem", 5000);
        store->setIntegerForKey("Slot1_Star", 9);
        // The length is passed because the text contains a zero byte, at which a plain C string
        // would end: 4 letters, one control byte, 2 letters and 3 more bytes make 10. The literal
        // is split after the first escape because the e that follows is a hexadecimal digit and
        // would be taken into it.
        store->setStringForKey("Slot1_HeroUsed", std::string("arch\x01"
                                                             "er\0\xFF\xC3",
                                                             10));
        store->setStringForKey("note\x02", "fine");
        ASSERT_TRUE(store->flush());
    }
    // Five bytes are replaced in this flush, four in the value and one in a key, yet only one line
    // is logged.
    EXPECT_EQ(log_.size(), 1u) << "the replacement is logged once";
    // An independent parser judges the file, since the engine's own reader might accept what it
    // wrote itself. The command exits with 0 only for well-formed XML and needs xmllint on the
    // machine running the tests.
    const std::string strict = "xmllint --noout --nonet '" + path_ + "' 2>&1";
    EXPECT_EQ(std::system(strict.c_str()), 0) << slurp(path_);

    auto reopened = UserDefault::createWithFile(path_);
    EXPECT_EQ(reopened->getIntegerForKey("Slot1_Gem"), 5000);
    EXPECT_EQ(reopened->getIntegerForKey("Slot1_Star"), 9);
    // Each unusable byte becomes one U+FFFD, written as EF BF BD: one after "arch", and three
    // after "er" for the zero byte, FF and the lead byte C3 that has nothing following it.
    EXPECT_EQ(reopened->getStringForKey("Slot1_HeroUsed"), "arch\xEF\xBF\xBD"
                                                           "er\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    // Keys are treated like values, so after a restart the entry is found under the replaced name.
    EXPECT_EQ(reopened->getStringForKey("note\xEF\xBF\xBD"), "fine");
    EXPECT_FALSE(fs::exists(path_ + ".corrupt"));
}

TEST_F(UserDefaultFileTest, DestroyingADirtyStoreWritesIt) {
    // The store is a temporary, destroyed at the end of this statement, so the file must be
    // complete by the next line.
    UserDefault::createWithFile(path_)->setIntegerForKey("Slot2_Gem", 9);
    EXPECT_EQ(readMap(path_).at("Slot2_Gem"), Value(9));
}

TEST_F(UserDefaultFileTest, EachFlushKeepsThePreviousFileAsBackup) {
    writeTwoGenerations();
    EXPECT_EQ(readMap(path_).at("Slot1_Gem"), Value(200));
    EXPECT_EQ(readMap(path_ + ".bak").at("Slot1_Gem"), Value(100));
}

TEST_F(UserDefaultFileTest, BrokenFileIsKeptAsideAndTheBackupLoaded) {
    writeTwoGenerations();
    const std::string good = slurp(path_);
    // The main file with its gem count's text replaced: a count that is not a number is damage too, and
    // the line logged names its key.
    auto withGems = [&good](const std::string& text) {
        std::string damaged = good;
        const std::string count = "<integer>200</integer>";
        // Relies on the writer's exact text for the count of 200. If that form changes, find()
        // returns npos and replace() throws std::out_of_range.
        return damaged.replace(damaged.find(count), count.size(), text);
    };
    struct Case {
        const char* label;
        std::string bytes;
        const char* logged = "";
    };
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)},
        {"array root", "<plist version=\"1.0\"><array><integer>1</integer></array></plist>"},
        {"dict without closing tags", "<plist><dict><key>Slot1_Gem</key><integer>999</integer>"},
        {"letter for a digit", withGems("<integer>2OO</integer>"), "Slot1_Gem"},
        {"hexadecimal", withGems("<integer>0x10</integer>"), "Slot1_Gem"},
        {"empty integer", withGems("<integer/>"), "Slot1_Gem"},
        {"real with a tail", withGems("<real>1.5x</real>"), "Slot1_Gem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The previous round's recovery left 100 in both files, so the pair of 200 and 100 is made
        // again.
        writeTwoGenerations();
        // With the last copy gone, this round's copy gets the plain name again and not a numbered
        // one.
        fs::remove(path_ + ".corrupt");
        overwrite(path_, c.bytes);
        // Cleared after the preparation, so front() below is the first line logged by the load
        // itself.
        log_.clear();

        auto store = UserDefault::createWithFile(path_);
        // 100 can come only from the backup: the undamaged main file had 200, and the unclosed
        // dict holds 999, which must not be taken over in part.
        EXPECT_EQ(store->getIntegerForKey("Slot1_Gem"), 100);
        EXPECT_EQ(store->getStringForKey("Slot1_HeroUsed"), "archer");
        EXPECT_EQ(slurp(path_ + ".corrupt"), c.bytes);
        ASSERT_FALSE(log_.empty());
        EXPECT_NE(log_.front().find(c.logged), std::string::npos) << log_.front();

        // The next flush writes a good main file and leaves the corrupt copy alone.
        EXPECT_TRUE(store->isDirty());
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(readMap(path_).at("Slot1_Gem"), Value(100));
        EXPECT_EQ(slurp(path_ + ".corrupt"), c.bytes);
        // The flush after a recovery must not turn the damaged bytes into the new backup, or the
        // only good copy would be lost.
        EXPECT_EQ(readMap(path_ + ".bak").at("Slot1_Gem"), Value(100));
    }
}

TEST_F(UserDefaultFileTest, EarlierCorruptCopiesAreNeverOverwritten) {
    overwrite(path_, "first");
    // The store is dropped at once; opening it is enough to put the damaged file aside. The second
    // time the plain name is taken, so the copy gets the suffix .1.
    UserDefault::createWithFile(path_);
    overwrite(path_, "second");
    UserDefault::createWithFile(path_);
    EXPECT_EQ(slurp(path_ + ".corrupt"), "first");
    EXPECT_EQ(slurp(path_ + ".corrupt.1"), "second");
}

TEST_F(UserDefaultFileTest, NothingReadableStartsEmptyButKeepsBothFiles) {
    overwrite(path_, "<plist><dict>");
    overwrite(path_ + ".bak", "junk");
    auto store = UserDefault::createWithFile(path_);
    // With neither file readable, the store holds no values, and each file is put aside under its
    // own name plus .corrupt.
    EXPECT_FALSE(store->hasKey("Slot1_Gem"));
    EXPECT_EQ(slurp(path_ + ".corrupt"), "<plist><dict>");
    EXPECT_EQ(slurp(path_ + ".bak.corrupt"), "junk");

    store->setIntegerForKey("Slot1_Gem", 1);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(readMap(path_).at("Slot1_Gem"), Value(1));
}

TEST_F(UserDefaultFileTest, MissingMainFileFallsBackToTheBackup) {
    writeTwoGenerations();
    fs::remove(path_);
    auto store = UserDefault::createWithFile(path_);
    EXPECT_EQ(store->getIntegerForKey("Slot1_Gem"), 100);
    // No setter was called, yet this flush must write: values taken from the backup count as
    // unsaved until the main file exists again.
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(fs::exists(path_));
}

TEST_F(UserDefaultFileTest, FirstRunStartsEmptyAndQuiet) {
    auto store = UserDefault::createWithFile(path_);
    EXPECT_FALSE(store->hasKey("anything"));
    EXPECT_FALSE(store->isDirty());
    // Having no file and no backup is the normal first start, so nothing is logged; a line here
    // would look like a loss of data.
    EXPECT_TRUE(log_.empty());

    // Also in a folder that does not exist yet: it is made, and the store saves.
    const std::string nested = (dir_ / "new" / "folder" / "settings.plist").string();
    auto fresh = UserDefault::createWithFile(nested);
    EXPECT_TRUE(fresh->isSaving());
    fresh->setIntegerForKey("Slot1_Gem", 2);
    EXPECT_TRUE(fresh->flush());
    EXPECT_EQ(readMap(nested).at("Slot1_Gem"), Value(2));
    EXPECT_TRUE(log_.empty());
}

TEST_F(UserDefaultFileTest, DefaultInstanceUsesTheConfiguredFile) {
    // Drops a shared store left by earlier code, so that getInstance() has to make a new one from
    // the path set next.
    UserDefault::setInstance(nullptr);
    UserDefault::setDefaultFilePath(path_);
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getFilePath(), path_);
    store->setIntegerForKey("level", 3);

    // Replacing the shared store flushes the one it replaces.
    UserDefault::setInstance(UserDefault::createInMemory());
    // Clears the configured path, which is global, so a default store made later does not point
    // into this test's folder.
    UserDefault::setDefaultFilePath("");
    EXPECT_EQ(readMap(path_).at("level"), Value(3));
    EXPECT_EQ(UserDefault::getInstance()->getFilePath(), "");
}

// A file that exists but cannot be read (here: no file descriptor left, one EMFILE) is no corrupt file:
// both it and its backup stay as they are, the run goes on from memory, and nothing is written over them.
TEST_F(UserDefaultFileTest, UnreadableFileIsAnErrorThatKeepsBothFilesAndDoesNotSave) {
    writeTwoGenerations();
    const std::string main = slurp(path_), backup = slurp(path_ + ".bak");
    log_.clear();

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // dup() returns the lowest free descriptor, so all numbers below it are in use. With that
    // number as the limit the next open fails: if it is 5, only 0 to 4 are allowed and all are
    // taken.
    const int firstFree = ::dup(0);
    ASSERT_GE(firstFree, 0);
    ::close(firstFree);
    rlimit none = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    none.rlim_cur = static_cast<rlim_t>(firstFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    auto store = UserDefault::createWithFile(path_);
    // Restored straight after the load, because the checks below need descriptors of their own to
    // read the files.
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);

    EXPECT_FALSE(store->isSaving());
    EXPECT_EQ(log_.size(), 1u) << "one clear line";
    store->setIntegerForKey("Slot1_Gem", 5);
    EXPECT_FALSE(store->flush());
    // Destroying a dirty store normally writes it; here that must not happen either, as the byte
    // comparisons that follow show.
    store.reset();
    EXPECT_EQ(slurp(path_), main);
    EXPECT_EQ(slurp(path_ + ".bak"), backup);
    EXPECT_FALSE(fs::exists(path_ + ".corrupt"));

    // The next run reads the newest progress.
    EXPECT_EQ(UserDefault::createWithFile(path_)->getIntegerForKey("Slot1_Gem"), 200);
}

// A folder, a FIFO or a device node is no settings file: refused, never renamed and never written.
TEST_F(UserDefaultFileTest, OnlyARegularFileOrNothingIsUsed) {
    struct Case {
        const char* label;
        // Creates the entry at the given path and returns false when the system does not allow it;
        // that case is then skipped.
        std::function<bool(const std::string&)> make;
        fs::file_type type;
    };
    const Case cases[] = {
        {"folder", [](const std::string& p) { return fs::create_directory(p); }, fs::file_type::directory},
        {"fifo", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, fs::file_type::fifo},
        // The null device's numbers; only a privileged run may make one.
        {"device", [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         fs::file_type::character},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = (dir_ / c.label).string();
        if (!c.make(path)) continue;
        // checkFilePath() returns a reason as text, and an empty string when the path can be used.
        EXPECT_NE(UserDefault::checkFilePath(path), "");
        log_.clear();
        // A plain blocking open of the FIFO would wait for a writer and hang the test here, so the
        // kind of file must be found out without one.
        auto store = UserDefault::createWithFile(path);
        EXPECT_FALSE(store->isSaving());
        EXPECT_FALSE(log_.empty());
        store->setIntegerForKey("Slot1_Gem", 1);
        EXPECT_FALSE(store->flush());
        store.reset();
        // symlink_status() looks at the entry itself, so an entry renamed or replaced by a regular
        // file would show up as a different type.
        EXPECT_EQ(fs::symlink_status(path).type(), c.type);
        for (const char* suffix : {".corrupt", ".bak", ".tmp"})
            EXPECT_FALSE(fs::exists(path + suffix)) << suffix;
    }
    EXPECT_EQ(UserDefault::checkFilePath(path_), "") << "an absent file is a first run";
}

// A link stays a link: the store reads and writes the file it points at, even one not there yet.
TEST_F(UserDefaultFileTest, SymbolicLinkIsWrittenThroughToItsTarget) {
    const fs::path target = dir_ / "real" / "settings.plist";
    fs::create_directories(target.parent_path());
    const std::string link = (dir_ / "link.plist").string();
    // The link's target is relative to the folder of the link, not to the working directory. Only
    // the target's folder exists so far, so the link dangles until the first flush.
    fs::create_symlink(fs::path("real") / "settings.plist", link);

    auto store = UserDefault::createWithFile(link);
    // The store reports the resolved path. Its side files belong next to the target, and a rename
    // onto the link's own name would replace the link with a regular file.
    EXPECT_EQ(store->getFilePath(), target.string());
    store->setIntegerForKey("Slot1_Gem", 7);
    ASSERT_TRUE(store->flush());
    // The second flush is what produces a backup: it must hold 7 and lie beside the target, while
    // the target gets 8.
    store->setIntegerForKey("Slot1_Gem", 8);
    ASSERT_TRUE(store->flush());
    store.reset();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readMap(target.string()).at("Slot1_Gem"), Value(8));
    EXPECT_EQ(readMap(target.string() + ".bak").at("Slot1_Gem"), Value(7));
    EXPECT_EQ(UserDefault::createWithFile(link)->getIntegerForKey("Slot1_Gem"), 8);
}

// A main file damaged on disk while the game runs is never copied over the good backup.
TEST_F(UserDefaultFileTest, BackupKeepsTheLastGoodContentsNotWhatIsOnDisk) {
    auto store = UserDefault::createWithFile(path_);
    store->setIntegerForKey("Slot1_Gem", 100);
    ASSERT_TRUE(store->flush());
    store->setIntegerForKey("Slot1_Gem", 200);
    ASSERT_TRUE(store->flush());
    // Damages the file behind the open store, which still knows the contents of its last flush.
    // The next flush must use those, 200, for the backup and not copy the file.
    overwrite(path_, "<plist><dict><key>Slot1_Gem</key>");
    store->setIntegerForKey("Slot1_Gem", 300);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(readMap(path_ + ".bak").at("Slot1_Gem"), Value(200));
    EXPECT_EQ(readMap(path_).at("Slot1_Gem"), Value(300));
}

// A second game on the same file reads it but saves nothing while the first one runs.
TEST_F(UserDefaultFileTest, SecondStoreOnALockedFileRunsWithoutSaving) {
    auto first = UserDefault::createWithFile(path_);
    first->setIntegerForKey("Slot1_Gem", 10);
    ASSERT_TRUE(first->flush());

    log_.clear();
    auto second = UserDefault::createWithFile(path_);
    EXPECT_EQ(second->getIntegerForKey("Slot1_Gem"), 10);
    EXPECT_FALSE(second->isSaving());
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("another running game"), std::string::npos) << log_[0];
    // The value changes in this store's memory only. If it reached the disk, the final check would
    // find 99 in place of 11.
    second->setIntegerForKey("Slot1_Gem", 99);
    EXPECT_FALSE(second->flush());

    first->setIntegerForKey("Slot1_Gem", 11);
    EXPECT_TRUE(first->flush());
    // The store without the lock goes first, while it still has an unsaved 99; neither its
    // destruction nor the first store's may put that value into the file.
    second.reset();
    first.reset();
    EXPECT_EQ(readMap(path_).at("Slot1_Gem"), Value(11));
    EXPECT_TRUE(UserDefault::createWithFile(path_)->isSaving()) << "the lock goes with its store";
}

// Files larger than one read block round-trip and are kept as the backup intact.
TEST_F(UserDefaultFileTest, LargeFileIsReadAndBackedUpWhole) {
    // 3 * 65536 + 123 = 196731 characters, an odd length, so the data does not end on a block
    // boundary and the last read is a partial one.
    const std::string big((3 << 16) + 123, 'g');
    {
        auto store = UserDefault::createWithFile(path_);
        store->setStringForKey("blob", big);
        ASSERT_TRUE(store->flush());
    }
    // A new store is opened so that the contents going into the backup come from reading the file,
    // not from the memory of the store that wrote it.
    auto store = UserDefault::createWithFile(path_);
    EXPECT_EQ(store->getStringForKey("blob"), big);
    store->setIntegerForKey("Slot1_Gem", 1);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(readMap(path_ + ".bak").at("blob"), Value(big));
}

} // namespace
