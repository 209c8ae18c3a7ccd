/*
 * Checks how a label wraps, measures, places, cuts and draws its text, using real fonts copied
 * into a temporary asset root. The fixture points the file lookup at that root and empties the
 * font cache, so font names resolve through the alias table written there, and teardown undoes
 * this. Expected sizes are measured with the same cached font the labels use, which keeps glyph
 * widths out of the tests. Where placement matters, the tests scan the rendered texture for ink
 * and compare its bounds with the box or with the label's own ink rectangle.
 */
#include "engine/scene/Label.h"

#include <SDL_ttf.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/FontCache.h"
#include "engine/scene/SceneDump.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu/";
// No file of this name is put in the asset root. The alias table sends it to DejaVuSerif.ttf, so
// nearly all the labels here depend on that lookup working.
constexpr const char* kFont = "Marker Felt.ttf";
constexpr float kSize = 20;

// An asset root holding the two fonts and an alias table naming one of them.
class LabelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldRoot_ = engine::FileUtils::getInstance()->getAssetRoot();
        // The process id keeps test processes running side by side from writing to, or deleting,
        // each other's directory.
        root_ = fs::temp_directory_path() / ("ostrakal-label-" + std::to_string(getpid()));
        fs::create_directories(root_ / "fonts");
        fs::copy_file(fs::path(kSystemFonts) / "DejaVuSans.ttf", root_ / "fonts/DejaVuSans.ttf",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(kSystemFonts) / "DejaVuSerif.ttf", root_ / "fonts/DejaVuSerif.ttf",
                      fs::copy_options::overwrite_existing);
        // The stream is a temporary, destroyed at the end of this statement, so the table is
        // flushed and closed before the lookup below can read it.
        std::ofstream(root_ / "fonts/aliases.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>aliases</key><dict><key>Marker Felt.ttf</key><string>fonts/DejaVuSerif.ttf</string></dict>"
               "<key>default</key><string>fonts/DejaVuSans.ttf</string></dict></plist>\n";
        engine::FileUtils::getInstance()->setAssetRoot(root_.string());
        // Emptied after the root has changed, so a font found under the previous root is not
        // handed to these tests.
        engine::FontCache::getInstance().clear();
    }
    void TearDown() override {
        // The cache is emptied while the font files still exist, and the old root is put back
        // before the directory goes, so the lookup is not left pointing at a deleted place.
        engine::FontCache::getInstance().clear();
        engine::FileUtils::getInstance()->setAssetRoot(oldRoot_);
        fs::remove_all(root_);
        EngineTest::TearDown();
    }

    // Pixel width of the text set on one line. The font name resolves through the fixture's table,
    // so this works after SetUp and not before it.
    static int textWidth(const std::string& text) {
        int w = 0, h = 0;
        TTF_SizeUTF8(engine::FontCache::getInstance().getFont(kFont, static_cast<int>(kSize)), text.c_str(), &w, &h);
        return w;
    }
    // The cache hands out the font and the tests do not close it. Ask for it afresh after a
    // clear() instead of keeping the pointer.
    static TTF_Font* font() { return engine::FontCache::getInstance().getFont(kFont, static_cast<int>(kSize)); }

    fs::path root_;
    std::string oldRoot_;
};

TEST_F(LabelTest, ContentSizeIsTheTextOrTheBox) {
    Label* line = Label::createWithTTF("Hello", kFont, kSize);
    EXPECT_EQ(line->getContentSize(), Size(textWidth("Hello"), TTF_FontHeight(font())));
    EXPECT_EQ(line->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

    Label* twoLines = Label::createWithTTF("Hello\nyou", kFont, kSize);
    ASSERT_EQ(twoLines->getLines(), (std::vector<std::string>{"Hello", "you"}));
    // The line skip applies between lines and the last line adds its plain height, so two lines
    // are one skip plus one height, not two skips.
    EXPECT_EQ(twoLines->getContentSize().height, TTF_FontLineSkip(font()) + TTF_FontHeight(font()));

    Label* boxed = Label::createWithTTF("Hello", kFont, kSize, Size(200, 90));
    EXPECT_EQ(boxed->getContentSize(), Size(200, 90));
    // A box width alone wraps and fixes the width; the height still fits the text.
    Label* widthOnly = Label::createWithTTF("Hello", kFont, kSize, Size(200, 0));
    EXPECT_EQ(widthOnly->getContentSize(), Size(200, TTF_FontHeight(font())));

    // An empty text takes no room and has no texture at all, so code that draws a label has to
    // expect a null one.
    Label* empty = Label::createWithTTF("", kFont, kSize);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    EXPECT_EQ(empty->getTexture(), nullptr);
}

TEST_F(LabelTest, LeadingAndDoubleSpacesArePreserved) {
    for (const char* text : {"  two leading", "double  space", "trailing  "}) {
        Label* label = Label::createWithTTF(text, kFont, kSize);
        ASSERT_EQ(label->getLines().size(), 1u) << text;
        EXPECT_EQ(label->getLines()[0], text);
        EXPECT_EQ(label->getContentSize().width, textWidth(text)) << text;
    }
    // Guards the checks above: if blanks had no width in this font, equal widths would not show
    // that the leading spaces were kept.
    EXPECT_GT(textWidth("  ab"), textWidth("ab"));
}

TEST_F(LabelTest, WrapsAtSpacesAndInsideWordsLongerThanTheLine) {
    struct Case {
        const char* text;
        std::vector<std::string> lines; // the wrap width is the widest of these
    };
    const Case cases[] = {
        {"hello world", {"hello", "world"}},
        {"one two three", {"one two", "three"}},
        // Writer's spaces at the start of a paragraph stay; spaces at a break go.
        {"  ab cd", {"  ab", "cd"}},
        {"ab   cd", {"ab", "cd"}},
        {"ab\n\ncd", {"ab", "", "cd"}},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF(c.text, kFont, kSize);
        // The widest expected line becomes the exact limit. In "one two three" that is the wider
        // of "one two" and "three": each fits, but all three words together do not. An off-by-one
        // that refuses a line exactly as wide as the limit would show here.
        int width = 0;
        for (const auto& line : c.lines)
            width = std::max(width, textWidth(line));
        label->setMaxLineWidth(static_cast<float>(width));
        EXPECT_EQ(label->getLines(), c.lines) << c.text;
    }

    const std::string word = "abcdefghijklmnopqrstuvwxyz";
    // The long word starts on a line of its own instead of filling the space after "x", and is
    // then split wherever 60 pixels run out.
    Label* label = Label::createWithTTF("x " + word, kFont, kSize, Size(60, 0));
    // More than two lines means the word itself was broken at least once. Without that, the loop
    // below would prove nothing about splitting.
    ASSERT_GT(label->getLines().size(), 2u);
    EXPECT_EQ(label->getLines()[0], "x");
    std::string joined;
    for (size_t i = 1; i < label->getLines().size(); ++i) {
        EXPECT_LE(textWidth(label->getLines()[i]), 60) << label->getLines()[i];
        joined += label->getLines()[i];
    }
    // Gluing the pieces together must give the word back, so a split neither loses a letter nor
    // adds a hyphen.
    EXPECT_EQ(joined, word);
    EXPECT_EQ(label->getContentSize().width, 60);
}

// Columns and rows of the rendered picture that hold any ink.
struct InkBounds {
    // Starts inside out, so the first inked pixel sets all four bounds. A blank picture leaves
    // maxX at -1, which is what the callers' checks for maxX >= 0 catch.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};
// Rows count downwards from the top of the picture, the opposite of the engine's y axis.
InkBounds inkOf(engine::Texture2D* texture) {
    InkBounds b;
    // A pixel counts as ink when its alpha is above 128, so the faint fringe of smoothed glyph
    // edges does not widen the bounds.
    for (int y = 0; y < texture->getPixelsHigh(); ++y)
        for (int x = 0; x < texture->getPixelsWide(); ++x)
            if (texture->getPixel(x, y).a > 128) {
                b.minX = std::min(b.minX, x);
                b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, y);
                b.maxY = std::max(b.maxY, y);
            }
    return b;
}

TEST_F(LabelTest, AlignmentPlacesTheTextInTheBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        bool left, right, top, bottom; // which box edges the ink is near (within 40 px)
    };
    const Case cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top, true, false, true, false},
        {TextHAlignment::Right, TextVAlignment::Bottom, false, true, false, true},
        {TextHAlignment::Center, TextVAlignment::Center, false, false, false, false},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF("Wide", kFont, kSize, Size(300, 150), c.h, c.v);
        engine::Texture2D* texture = label->getTexture();
        ASSERT_NE(texture, nullptr);
        // The picture is as wide as the box, not as the text, so its pixel columns can be read as
        // positions in the box.
        ASSERT_EQ(texture->getPixelsWide(), 300);
        const InkBounds ink = inkOf(texture);
        ASSERT_GE(ink.maxX, 0);
        // The limits are 40 pixels in from each edge of the 300 x 150 box: 300 - 40 = 260 across
        // and 150 - 40 = 110 down. Centred text must be near none of the four.
        EXPECT_EQ(ink.minX < 40, c.left);
        EXPECT_EQ(ink.maxX > 260, c.right);
        EXPECT_EQ(ink.minY < 40, c.top);
        EXPECT_EQ(ink.maxY > 110, c.bottom);
        if (c.h == TextHAlignment::Center) {
            EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 150, 4);
        }
        // "Wide" has no letter reaching below the baseline, so its ink is not centred within its
        // line. The tolerance is therefore looser than the one across.
        if (c.v == TextVAlignment::Center) {
            EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, 75, 8);
        }
    }
}

// Whatever text a label is given, it holds, lays out and draws a bounded amount, and says what it cut: a
// megabyte word, twenty thousand lines, in a wrapping box or on one line. The shown part is drawn as before.
TEST_F(LabelTest, HugeTextsAreCutToWhatALabelMayHoldAndDraw) {
    std::string lines;
    for (int i = 0; i < 20000; ++i)
        lines += "line " + std::to_string(i) + "\n";
    std::string accents;
    for (int i = 0; i < 10000; ++i)
        accents += "\xC3\xA9"; // 20000 bytes of two-byte characters
    struct Case {
        const char* label;
        std::string text;
        float wrap;
    };
    const Case cases[] = {
        {"word in a box", std::string(1 << 20, 'W'), 300},
        {"word on one line", std::string(1 << 20, 'W'), 0},
        {"lines", lines, 0},
        {"two-byte characters", accents, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Counted per case, since the captured log keeps growing through the loop and the check is
        // that this text added to it.
        const size_t logged = capturedLog().size();
        // Created empty so that the wrap width is in place before the long text arrives.
        Label* label = Label::createWithTTF("", kFont, kSize);
        label->setMaxLineWidth(c.wrap);
        label->setString(c.text);
        EXPECT_LE(label->getString().size(), Label::kMaxTextBytes);
        EXPECT_EQ(c.text.compare(0, label->getString().size(), label->getString()), 0) << "the text's beginning";
        // Meant for the two-byte text, where an odd length would end in half a character. The
        // ASCII texts pass through it too, so their cut also has to fall on an even byte count.
        EXPECT_EQ(label->getString().size() % 2, 0u) << "cut between characters";
        EXPECT_LE(label->getLines().size(), Label::kMaxLines);
        engine::Texture2D* texture = label->getTexture();
        ASSERT_NE(texture, nullptr);
        EXPECT_LE(texture->getPixelsWide(), Label::kMaxPictureSide);
        EXPECT_LE(texture->getPixelsHigh(), Label::kMaxPictureSide);
        EXPECT_GE(inkOf(texture).maxX, 0) << "the beginning is drawn";
        EXPECT_GT(capturedLog().size(), logged);
        // Setting the same long text again changes nothing and logs nothing.
        const size_t before = capturedLog().size();
        // The label now holds a shortened text, so comparing the argument with getString() would
        // see a difference. The repeat has to be recognised in spite of the cut.
        label->setString(c.text);
        EXPECT_EQ(label->getTexture(), texture);
        EXPECT_EQ(capturedLog().size(), before);
    }
}

// The scene dump's ink rectangle (y up) holds every drawn pixel, and reaches past a box too small for the lines.
TEST_F(LabelTest, InkRectHoldsTheDrawnLinesAndShowsTheBoxCuttingThem) {
    const std::pair<TextHAlignment, TextVAlignment> placements[] = {
        {TextHAlignment::Left, TextVAlignment::Top},
        {TextHAlignment::Right, TextVAlignment::Bottom},
        {TextHAlignment::Center, TextVAlignment::Center},
    };
    for (const auto& [h, v] : placements) {
        Label* label = Label::createWithTTF("Wide words\nand more", kFont, kSize, Size(300, 150), h, v);
        const engine::Rect rect = label->inkRect();
        const InkBounds ink = inkOf(label->getTexture());
        ASSERT_GE(ink.maxX, 0);
        EXPECT_GE(ink.minX, rect.origin.x - 1);
        EXPECT_LE(ink.maxX, rect.origin.x + rect.size.width + 1);
        // Turns a picture row, counted down, into a height counted up: row 110 of 150 lies 40
        // above the bottom. The lowest ink is thus maxY, and one pixel of slack absorbs rounding.
        EXPECT_GE(150 - ink.maxY, rect.origin.y - 1) << "bottom";
        EXPECT_LE(150 - ink.minY, rect.origin.y + rect.size.height + 1) << "top";
    }
    Label* spaced = Label::createWithTTF("  : 5", kFont, kSize);
    EXPECT_NEAR(spaced->inkRect().origin.x, textWidth("  "), 1) << "leading blanks leave no ink";
    // The blank between the colon and the digit lies inside the ink's extent and still counts. The
    // two leading blanks are what comes off the width.
    EXPECT_NEAR(spaced->inkRect().size.width, textWidth("  : 5") - textWidth("  "), 1);
    // Three lines do not fit in a height of 30. The rectangle is not clipped to the box, so a
    // negative y reveals the overflow.
    Label* cramped = Label::createWithTTF("one\ntwo\nthree", kFont, kSize, Size(200, 30));
    const engine::Rect rect = cramped->inkRect();
    EXPECT_LT(rect.origin.y, 0) << "the lines run below the box";
    EXPECT_NE(engine::SceneDump::nodeToJson(*cramped).find("\"inkRect\": ["), std::string::npos);
}

TEST_F(LabelTest, TextureIsRebuiltOnlyWhenTheLookChanges) {
    Label* label = Label::createWithTTF("100", kFont, kSize);
    // Held so a new texture cannot reuse the old one's address.
    engine::RefPtr<engine::Texture2D> first = label->getTexture();
    ASSERT_TRUE(first);

    // The same text, a new colour and a new opacity must all leave the picture alone, so tinting
    // and fading a label cost no text rendering.
    label->setString("100");
    label->setColor(engine::Color3B(255, 0, 0));
    label->setOpacity(100);
    EXPECT_EQ(label->getTexture(), first.get());

    label->setString("101");
    engine::RefPtr<engine::Texture2D> second = label->getTexture();
    EXPECT_NE(second.get(), first.get());
    // Alignment counts as part of the look, even for this single line without a box.
    label->setAlignment(TextHAlignment::Right);
    EXPECT_NE(label->getTexture(), second.get());
}

TEST_F(LabelTest, FontNamesGoThroughTheAliasTableAndFallBackToTheDefault) {
    auto& fonts = engine::FontCache::getInstance();
    EXPECT_EQ(fs::path(fonts.resolvePath(kFont)).filename(), "DejaVuSerif.ttf");
    // A path that exists under the root is used as it is, without an entry in the alias table.
    EXPECT_EQ(fs::path(fonts.resolvePath("fonts/DejaVuSans.ttf")).filename(), "DejaVuSans.ttf");

    // Two labels ask for the same missing font. Equal sizes show that both fell back alike, and
    // the count below shows that the name was reported once, not once per label.
    Label* a = Label::createWithTTF("abc", "NoSuchFont.ttf", kSize);
    Label* b = Label::createWithTTF("abc", "NoSuchFont.ttf", kSize);
    EXPECT_GT(a->getContentSize().width, 0);
    EXPECT_EQ(a->getContentSize(), b->getContentSize());
    int lines = 0;
    for (const auto& line : capturedLog())
        lines += line.find("NoSuchFont.ttf") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(fs::path(fonts.resolvePath("NoSuchFont.ttf")).filename(), "DejaVuSans.ttf");
}

TEST_F(LabelTest, SceneDumpShowsTheText) {
    Label* label = Label::createWithTTF("WAVE 1/5 \"x\"", kFont, kSize);
    // The quotes inside the text must come out escaped, or the dump would not be valid JSON.
    EXPECT_NE(engine::SceneDump::nodeToJson(*label).find("\"text\": \"WAVE 1/5 \\\"x\\\"\""), std::string::npos)
        << engine::SceneDump::nodeToJson(*label);
}

} // namespace
