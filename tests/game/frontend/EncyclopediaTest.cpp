// The encyclopedia: the hub pushing its three pages and popping itself, the tips book's thirty texts and
// arrows, the enemy and tower pages from the shipped files, and short or malformed content files showing
// what they can and logging the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "frontend/AuthoredText.h"
#include "frontend/EncyclopaediaTips.h"
#include "frontend/EncyclopediaEntry.h"
#include "frontend/EncyclopediaFile.h"
#include "frontend/EncyclopediaScene.h"
#include "frontend/Enemy.h"
#include "frontend/Tower.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace frontend_test {
namespace {

// Page tests first run an empty scene, so a screen pushed straight onto it stands at stack depth 2
// and depth 1 means that it has gone again.
class EncyclopediaTest : public FrontEndTest {
protected:
    // Pushes the scene and steps one frame before searching, because the search starts from
    // whichever scene is running at that moment. The result is a plain node, or null if the class
    // is not found, so callers check it and cast it to the page's own type.
    engine::Node* push(engine::Scene* scene, const char* className) {
        engine::Director::getInstance()->pushScene(scene);
        step();
        return findUnder(running(), className);
    }
    size_t depth() const { return engine::Director::getInstance()->getSceneStackDepth(); }
    // Wraps the body in a plist and writes it to the build directory. The stream is a temporary,
    // so it is flushed and closed at the end of that statement and the file is complete before its
    // path is returned. Writing the same name again replaces the old contents, which the runaway
    // test relies on for its second round.
    static std::string writeFile(const std::string& name, const std::string& body) {
        const std::string path = std::string(OSTRAKAL_BINARY_DIR) + "/" + name;
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" << body
                            << "</plist>\n";
        return path;
    }
};

// The depth tells which screen is on top: 1 is the empty scene standing in for the map, 2 is the
// hub and 3 is a page over the hub.
TEST_F(EncyclopediaTest, TheHubPushesEachPageThatPopsBackToItAndItsCloseReturnsToTheMap) {
    runEmptyScene();
    ASSERT_NE(push(EncyclopediaScene::createScene(), "EncyclopediaScene"), nullptr);
    pressBack();
    step();
    EXPECT_EQ(depth(), 2u) << "the back key does nothing on the hub";
    struct Case {
        const char* button;
        const char* page;
        const char* close;
    };
    // Each row names the hub button, the class of the page it must push and the button that leaves
    // that page. Two of the pages call theirs "closeButton" just as the hub does, so the depth
    // after the tap shows which screen went: 2 means the page was popped and the hub stayed.
    for (const Case& c : {Case{"towersButton", "Tower", "closeButton"}, Case{"enemiesButton", "Enemy", "closeButton"},
                          Case{"tipsButton", "EncyclopaediaTips", "backButton"}}) {
        tapNode(findByName(c.button));
        step();
        ASSERT_NE(findUnder(running(), c.page), nullptr) << c.page;
        EXPECT_EQ(depth(), 3u);
        tapNode(findByName(c.close));
        step();
        EXPECT_EQ(depth(), 2u) << c.page;
    }
    // With all three pages popped, the same name now has to reach the hub's own button, which
    // takes the depth from 2 to 1.
    tapNode(findByName("closeButton"));
    step();
    EXPECT_EQ(depth(), 1u);
}

// The tip index counts from 0 while the counter label counts from 1, so index 0 reads "1/30" and
// index 29 reads "30/30".
TEST_F(EncyclopediaTest, TheTipsBookStepsThroughThirtyTipsBetweenItsEnds) {
    runEmptyScene();
    auto* tips = static_cast<EncyclopaediaTips*>(push(EncyclopaediaTips::createScene(), "EncyclopaediaTips"));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getCounterLabel()->getString(), "1/30");
    EXPECT_EQ(tips->getTipLabel()->getString(), "ENEMIES AND SOLDIERS WITH ARMOR RECIEIVE LESS PHYSICAL DAMAGE.");
    EXPECT_FALSE(tips->getPrevButton()->isEnabled());
    EXPECT_TRUE(tips->getPrevButton()->isFlippedX());
    // The step back is called directly because the disabled arrow gives no way to ask for it by
    // touch. At index 0 it must leave the index alone rather than make it -1.
    tips->changeTip(-1);
    EXPECT_EQ(tips->getCurrentTip(), 0);
    // Twenty-nine taps lead from index 0 to index 29, the last of the thirty.
    for (int i = 0; i < 29; ++i)
        tapNode(tips->getNextButton());
    EXPECT_EQ(tips->getCounterLabel()->getString(), "30/30");
    EXPECT_EQ(tips->getTipLabel()->getString(), "COMBINED SHAMAN AURAS CAN MAKE SAVAGES NEARLY INVISIBLE.");
    EXPECT_FALSE(tips->getNextButton()->isEnabled());
    EXPECT_TRUE(tips->getPrevButton()->isEnabled());
    // A tap on the disabled forward arrow must change nothing, or the index would run past the end
    // of the table.
    tapNode(tips->getNextButton());
    EXPECT_EQ(tips->getCurrentTip(), 29);
    tapNode(tips->getPrevButton());
    EXPECT_EQ(tips->getCounterLabel()->getString(), "29/30");
    EXPECT_TRUE(tips->getNextButton()->isEnabled());
    // These two entries are compared character for character, spacing included, so an edit to the
    // table's wording shows up here.
    EXPECT_EQ(std::string(EncyclopaediaTips::kTips[7]),
              "REARRANGING YOUR UPGRAND POINTS IS A GOOD WAY TO ANAPT YOUR  STRAATEGY.");
    EXPECT_EQ(std::string(EncyclopaediaTips::kTips[11]),
              "ADJUST THE RALLY POINT OF SOLDIERS TO CREATE BETTER STRATEGIES");
}

// On its first page a book's back arrow cannot be used and its forward arrow can: the tips book shows them as
// the enemy pages do.
TEST_F(EncyclopediaTest, TheTipsArrowsLookLikeTheEnemyPagesArrows) {
    runEmptyScene();
    auto* tips = static_cast<EncyclopaediaTips*>(push(EncyclopaediaTips::createScene(), "EncyclopaediaTips"));
    ASSERT_NE(tips, nullptr);
    // The frame names are copied into strings before the enemy book is pushed over the tips page,
    // so the comparison does not depend on which page is on screen.
    const std::string tipsPrev = tips->getPrevButton()->getShownImage()->getFrameName();
    const std::string tipsNext = tips->getNextButton()->getShownImage()->getFrameName();
    auto* book = static_cast<Enemy*>(push(Enemy::createScene(), "Enemy"));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(tipsPrev, book->getPrevButton()->getShownImage()->getFrameName());
    EXPECT_EQ(tipsNext, book->getNextButton()->getShownImage()->getFrameName());
    // Without this check the two matches above would also hold if the usable and the unusable
    // arrow shared one picture.
    EXPECT_NE(tipsPrev, tipsNext);
}

// The twenty-eight entries are split into sixteen on the first page and twelve on the second, so
// entry 16 is the first one of page 2. Portrait names count from 1: entry 0 shows "1an.png" and
// entry 16 shows "17an.png".
TEST_F(EncyclopediaTest, TheEnemyPagesShowTheShippedFileOverTwoPages) {
    runEmptyScene();
    auto* book = static_cast<Enemy*>(push(Enemy::createScene(), "Enemy"));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->getPageLabel()->getString(), "1/2");
    EXPECT_EQ(book->getNameLabel()->getString(), "Thug");
    EXPECT_EQ(book->getValueLabel(0)->getString(), "35");
    EXPECT_FALSE(book->getCaptionLabel(0)->getString().empty());
    EXPECT_EQ(book->getPortrait()->getFrameName(), "1an.png");
    EXPECT_TRUE(book->getPage(0)->isVisible());
    EXPECT_FALSE(book->getPage(1)->isVisible());
    EXPECT_EQ(book->getPage(0)->getChildrenCount(), 16u);
    EXPECT_EQ(book->getPage(1)->getChildrenCount(), 12u);

    // Entry 16 sits where entry 0 is drawn; only the page on show answers.
    tapNode(book->getEntry(1));
    EXPECT_EQ(book->getPortrait()->getFrameName(), "2an.png");
    // Turning the page hides the selection frame, since the chosen entry 1 belongs to the page
    // just left, but the portrait and texts of that entry remain until another one is tapped.
    tapNode(book->getNextButton());
    EXPECT_EQ(book->getPageLabel()->getString(), "2/2");
    EXPECT_FALSE(book->getSelectionFrame()->isVisible());
    EXPECT_FALSE(book->getNextButton()->isEnabled());
    EXPECT_EQ(book->getPortrait()->getFrameName(), "2an.png") << "the details stay";
    tapNode(book->getEntry(16));
    EXPECT_EQ(book->getPortrait()->getFrameName(), "17an.png");
    EXPECT_TRUE(book->getSelectionFrame()->isVisible());
    // The frame is visible straight after the tap, but its place is compared after a further 0.2
    // s, when it must stand exactly on the chosen entry.
    stepSeconds(0.2f);
    EXPECT_EQ(book->getSelectionFrame()->getPosition(), book->getEntry(16)->getPosition());
}

TEST_F(EncyclopediaTest, TheTowerPagesShowTwentyEntriesAndTheCaptions) {
    runEmptyScene();
    auto* book = static_cast<Tower*>(push(Tower::createScene(), "Tower"));
    ASSERT_NE(book, nullptr);
    // A page count of 0 stands for a book that fits on one page. No arrows are built for it, so
    // the getter gives null and callers must not use the result unchecked.
    EXPECT_EQ(book->getPageCount(), 0) << "one page, no arrows";
    EXPECT_EQ(book->getPrevButton(), nullptr);
    EXPECT_EQ(book->getPortrait()->getFrameName(), "encyclopedia_tower_0101.png");
    EXPECT_FALSE(book->getNameLabel()->getString().empty());
    for (int r = 0; r < 3; ++r)
        EXPECT_FALSE(book->getCaptionLabel(r)->getString().empty()) << r;
    // Thumb numbers start at 0101 for entry 0, so entry 19, the last of twenty, has 0120. Asking
    // for entry 20 gives null instead of reading past the end.
    EXPECT_EQ(book->getEntry(19)->getThumbName(), "encyclopedia_tower_thumbs_0120.png");
    EXPECT_EQ(book->getEntry(20), nullptr);
}

// A runaway note (a megabyte word, twenty thousand lines) is cut to what a page's label is made for, and the
// cut is logged with the file, the element and the key.
TEST_F(EncyclopediaTest, RunawayTextsAreCutToTheirBoundsAndLogged) {
    // The two texts strain different bounds: one is 1,048,576 bytes with no line break at all, the
    // other is far shorter in bytes but has twenty thousand breaks.
    std::string lines;
    for (int i = 0; i < 20000; ++i)
        lines += "line " + std::to_string(i) + "\n";
    const std::vector<const char*> keys{"EnemyName", "Note"};
    for (const std::string& runaway : {std::string(1 << 20, 'W'), lines}) {
        const std::string path =
            writeFile("encyclopedia_runaway.xml", "<array><dict><key>id</key><integer>0</integer><key>EnemyName</key>"
                                                  "<string>Zero</string><key>Note</key><string>" +
                                                      runaway + "</string></dict></array>");
        // One entry is asked for. The third argument limits how many elements are read, and 0 sets
        // no limit, since the single element is still read here.
        const EncyclopediaFile::Contents got = EncyclopediaFile::read(path, 1, 0, keys, {});
        ASSERT_EQ(got.entries.size(), 1u);
        const std::string& note = got.entries[0][1];
        EXPECT_LE(note.size(), AuthoredText::kMaxBytes);
        // A text has one line more than it has line breaks, hence the 1 added to the count.
        EXPECT_LE(static_cast<size_t>(std::count(note.begin(), note.end(), '\n')) + 1, AuthoredText::kMaxLines);
        // The kept text must equal the start of the original, so the cut takes away the end and
        // alters nothing before it.
        EXPECT_EQ(runaway.compare(0, note.size(), note), 0);
        EXPECT_EQ(got.entries[0][0], "Zero");
        EXPECT_TRUE(logContains("encyclopedia_runaway.xml: element 0: the text \"Note\""));
    }
}

TEST_F(EncyclopediaTest, ShortOrMalformedFilesGiveWhatTheyCanAndLogTheRest) {
    const std::vector<const char*> keys{"EnemyName", "BloodValue", "Note"};
    const std::vector<const char*> captions{"BloodValue"};
    // An element fills an entry when its id equals its position in the array. The seven elements
    // are, in order: a good one, a bare string, one whose id is the text "2", one with id 9 at
    // position 3, one without an id, one with the id "5x", and the one with id 100, which supplies
    // the captions.
    const std::string body = "<array>"
                             "<dict><key>id</key><integer>0</integer><key>EnemyName</key><string>Zero</string>"
                             "<key>BloodValue</key><string>5</string><key>Note</key><string>n0</string></dict>"
                             "<string>not a dictionary</string>"
                             "<dict><key>id</key><string>2</string><key>EnemyName</key><string>Two</string>"
                             "<key>BloodValue</key><integer>7</integer></dict>"
                             "<dict><key>id</key><integer>9</integer><key>EnemyName</key><string>Off</string></dict>"
                             "<dict><key>EnemyName</key><string>NoId</string></dict>"
                             "<dict><key>id</key><string>5x</string><key>EnemyName</key><string>Bad</string></dict>"
                             "<dict><key>id</key><integer>100</integer><key>BloodValue</key><string>HP</string></dict>"
                             "</array>";
    const std::string path = writeFile("encyclopedia_short.xml", body);
    EncyclopediaFile::Contents got = EncyclopediaFile::read(path, 28, 29, keys, captions);
    // The result has as many entries as were asked for, however few the file holds. Each has one
    // text per key in the order of the keys, and those without a value are blank.
    ASSERT_EQ(got.entries.size(), 28u);
    EXPECT_EQ(got.entries[0], (std::vector<std::string>{"Zero", "5", "n0"}));
    EXPECT_EQ(got.entries[1], (std::vector<std::string>{"", "", ""})) << "not a dictionary: skipped";
    EXPECT_EQ(got.entries[2], (std::vector<std::string>{"Two", "", ""})) << "a string id; a number is no text";
    EXPECT_EQ(got.entries[3][0], "") << "id 9 at position 3";
    EXPECT_EQ(got.entries[5][0], "") << "\"5x\" is no id";
    EXPECT_EQ(got.captions, (std::vector<std::string>{"HP"}));
    EXPECT_TRUE(logContains("element 1 is not a dictionary"));
    EXPECT_TRUE(logContains("element 2 has no text \"BloodValue\""));
    EXPECT_TRUE(logContains("element 4 has no integer \"id\""));
    EXPECT_TRUE(logContains("7 elements for 28 entries"));

    // Only the first elements are read when a limit is given; a dictionary root or no file gives nothing.
    EXPECT_EQ(EncyclopediaFile::read(path, 28, 1, keys, captions).captions[0], "");
    // Both unusable inputs must still give twenty blank entries, so a page can index them without
    // first asking whether the read worked.
    for (const std::string& bad : {writeFile("encyclopedia_dict.xml", "<dict/>"), std::string("no_such_file.xml")}) {
        got = EncyclopediaFile::read(bad, 20, 0, keys, captions);
        EXPECT_EQ(got.entries.size(), 20u);
        EXPECT_EQ(got.entries[0][0], "");
    }
    EXPECT_TRUE(logContains("encyclopedia: cannot read"));
}

} // namespace
} // namespace frontend_test
