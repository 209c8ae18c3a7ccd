/*
 * Checks the property list reader and writer on text in memory, with no files involved. Documents
 * are built as strings by the helpers, parsed into a Value and compared, or a Value is serialized
 * and parsed back. Most of the tests are tables of cases run by one loop, so a new input usually
 * needs just a new row. Together they fix three rules: a round trip keeps values, numbers are read
 * leniently unless whole ones are asked for, and a failed parse leaves a null value with an error
 * text.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Plist.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
namespace plist = engine::plist;

namespace {

std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

// Opens all arrays before closing them, so depth 3 gives three arrays inside one another, not side
// by side.
std::string nestedArrays(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "<array>";
    for (int i = 0; i < depth; ++i)
        s += "</array>";
    return s;
}

// Drops the closing "</dict></plist>\n" and part of the last value, as a write cut short would.
std::string truncated(const std::string& text) {
    // The closing tags and newline take 16 of the 20 characters; the other 4 come off the end tag
    // of the last value. The text must hold at least 20 characters, or the unsigned subtraction
    // wraps round and nothing is cut.
    return text.substr(0, text.size() - 20);
}

TEST(PlistTest, ParsesEveryElementKind) {
    const std::string text = wrap(R"(
<dict>
    <key>name</key><string>salt &amp; &lt;pepper&gt;</string>
    <key>blank</key><string>  </string>
    <key>empty</key><string/>
    <key>count</key><integer>42</integer>
    <key>speed</key><real>1.15</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>when</key><date>2020-01-02T03:04:05Z</date>
    <key>blob</key><data>AAEC</data>
    <key>points</key><array><dict><key>x</key><string>12abc</string></dict><integer>-3</integer></array>
</dict>)");
    Value out;
    std::string error;
    ASSERT_TRUE(plist::parse(text, out, &error)) << error;
    const ValueMap& map = out.asValueMap();
    EXPECT_EQ(map.at("name"), Value("salt & <pepper>"));
    // Text of blanks alone is kept as it is, not trimmed or taken for empty.
    EXPECT_EQ(map.at("blank"), Value("  "));
    EXPECT_EQ(map.at("empty"), Value(""));
    EXPECT_EQ(map.at("count"), Value(42));
    EXPECT_EQ(map.at("speed").asFloat(), 1.15f);
    EXPECT_EQ(map.at("on"), Value(true));
    EXPECT_EQ(map.at("off"), Value(false));
    // Dates and data blocks arrive as strings holding the element's text; nothing is decoded.
    EXPECT_EQ(map.at("when"), Value("2020-01-02T03:04:05Z"));
    EXPECT_EQ(map.at("blob"), Value("AAEC"));
    const ValueVector& points = map.at("points").asValueVector();
    ASSERT_EQ(points.size(), 2u);
    // The string itself is kept as "12abc"; it is asInt that reads the leading digits and gives
    // 12.
    EXPECT_EQ(points[0].asValueMap().at("x").asInt(), 12);
    EXPECT_EQ(points[1], Value(-3));
}

TEST(PlistTest, ScalarAndArrayRoots) {
    Value out;
    ASSERT_TRUE(plist::parse(wrap("<array><string>a</string><string>b</string></array>"), out));
    EXPECT_EQ(out, Value(ValueVector{Value("a"), Value("b")}));
    ASSERT_TRUE(plist::parse(wrap("<integer>7</integer>"), out));
    EXPECT_EQ(out, Value(7));
}

TEST(PlistTest, SerializeRoundTripsAndIsStable) {
    ValueMap nested{{"z", Value(true)}, {"a", Value(ValueVector{Value(1), Value(0.1), Value("x<y&z\"'")})}};
    // These values break easily on the way through text. The smallest int is written as a
    // subtraction because 2147483648 does not fit an int. A third needs enough digits to come back
    // as the same double. A raw carriage return before a newline would be folded into the newline
    // by an XML parser, so it has to be written escaped.
    Value root(ValueMap{
        {"int", Value(-2147483647 - 1)},
        {"double", Value(1.0 / 3.0)},
        {"bool", Value(false)},
        {"text", Value("  spaced  ")},
        {"lines", Value("one\r\ntwo\tthree")},
        {"empty", Value("")},
        {"nested", Value(nested)},
        {"list", Value(ValueVector{})},
    });
    const std::string text = plist::serialize(root);
    // rfind with start position 0 can match only at the very beginning, so this tests a prefix.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << text;
    EXPECT_NE(text.find("<!DOCTYPE plist"), std::string::npos);
    EXPECT_EQ(plist::serialize(root), text);

    Value back;
    std::string error;
    ASSERT_TRUE(plist::parse(text, back, &error)) << error << "\n" << text;
    EXPECT_EQ(back, root) << text;

    // Keys come out in sorted order.
    EXPECT_LT(text.find("<key>bool</key>"), text.find("<key>double</key>"));
    EXPECT_LT(text.find("<key>a</key>"), text.find("<key>z</key>"));
}

// Whatever a key or string holds, the document written is XML: characters XML 1.0 cannot hold and bytes
// that are not well-formed UTF-8 come back as U+FFFD, one for each, and the rest as it was.
TEST(PlistTest, TextsXmlCannotHoldAreWrittenAsReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD"; // U+FFFD
    struct Case {
        const char* label;
        std::string text;
        std::string back;
        size_t replaced;
    };
    // Damage is counted per byte when the bytes are not well-formed, so the surrogate's 3 bytes
    // give 3 replacements. U+FFFE is well-formed but not allowed in XML, so its 3 bytes count as
    // one character and give 1. The control character literal is split because "\x01b" would be
    // read as a single hex escape.
    const Case cases[] = {
        {"tab, newline, return", "a\tb\nc\r", "a\tb\nc\r", 0},
        {"UTF-8 of every length", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2",
         "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2", 0},
        {"control character",
         "a\x01"
         "b\x1F",
         "a" + r + "b" + r, 2},
        {"NUL inside", std::string("nul\0inside", 10), "nul" + r + "inside", 1},
        {"stray byte", "x\xFFy", "x" + r + "y", 1},
        {"overlong NUL", "\xC0\x80", r + r, 2},
        {"surrogate", "\xED\xA0\x80", r + r + r, 3},
        {"cut short", "ok\xE2\x82", "ok" + r + r, 2},
        {"U+FFFE", "\xEF\xBF\xBE", r, 1},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts at a number that no case expects, so a count that was never written shows up.
        size_t replaced = 99;
        const std::string text = plist::serialize(Value(ValueMap{{"k" + c.text, Value(c.text)}}), &replaced);
        // The text stands in both the key and the value, so each replacement is counted twice.
        EXPECT_EQ(replaced, 2 * c.replaced);
        Value back;
        std::string error;
        ASSERT_TRUE(plist::parse(text, back, &error)) << error;
        ASSERT_EQ(back.asValueMap().count("k" + c.back), 1u) << text;
        EXPECT_EQ(back.asValueMap().at("k" + c.back), Value(c.back));
        EXPECT_EQ(plist::serialize(back), text) << "a second round trip changes nothing";
    }
}

TEST(PlistTest, FloatsReadBackAsTheSameFloat) {
    // Values such as 1.15 have no exact binary form, so the digits written must be enough to lead
    // back to the same float, also near the largest float.
    const float samples[] = {1.15f, 0.1f, 1.0f / 3.0f, 230.0f, -1e-7f, 3.4e38f};
    for (float f : samples) {
        Value back;
        ASSERT_TRUE(plist::parse(plist::serialize(Value(f)), back));
        EXPECT_EQ(back.asFloat(), f) << plist::serialize(Value(f));
    }
}

// Asset files read a number's leading digits (0 when there are none); the settings ask for the whole text
// to be one number, so that a damaged count is never taken for a 0.
TEST(PlistTest, NumbersAreReadLenientlyOrOnlyWhole) {
    struct Case {
        const char* element;
        const char* text;
        Value lenient;
        Value whole; // Null: refused
    };
    // Both modes allow blanks around the number and a sign, and both clamp 99999999999 to the
    // largest int. They part on leftovers: "12abc" is 12 or refused. Hexadecimal differs by
    // element in the lenient mode: the integer "0x10" stops at the x and gives 0, while the real
    // "0x1p3" gives 8. In whole mode both are refused.
    const Case cases[] = {
        {"integer", "42", Value(42), Value(42)},
        {"integer", " -7\n", Value(-7), Value(-7)},
        {"integer", "+3", Value(3), Value(3)},
        {"integer", "99999999999", Value(2147483647), Value(2147483647)},
        {"integer", "l", Value(0), Value()},
        {"integer", "0x10", Value(0), Value()},
        {"integer", "12abc", Value(12), Value()},
        {"integer", "1.5", Value(1), Value()},
        {"integer", "", Value(0), Value()},
        {"integer", "- 1", Value(0), Value()},
        {"real", "1.15", Value(1.15), Value(1.15)},
        {"real", "-2e-3", Value(-2e-3), Value(-2e-3)},
        {"real", "inf", Value(HUGE_VAL), Value(HUGE_VAL)},
        {"real", "1e400", Value(HUGE_VAL), Value(HUGE_VAL)},
        {"real", "7", Value(7.0), Value(7.0)},
        {"real", "1.5x", Value(1.5), Value()},
        {"real", "0x1p3", Value(8.0), Value()},
        {"real", "x", Value(0.0), Value()},
    };
    for (const Case& c : cases) {
        const std::string text =
            wrap(std::string("<dict><key>Slot1</key><") + c.element + ">" + c.text + "</" + c.element + "></dict>");
        SCOPED_TRACE(text);
        Value out;
        ASSERT_TRUE(plist::parse(text, out));
        EXPECT_EQ(out.asValueMap().at("Slot1"), c.lenient);
        std::string error;
        const bool read = plist::parse(text, out, &error, plist::Numbers::Whole);
        // A null Value marks a refusal, and the error then has to name the key, so that the
        // damaged entry can be found.
        if (c.whole.isNull()) {
            EXPECT_FALSE(read);
            EXPECT_NE(error.find("<key>'Slot1'</key>"), std::string::npos) << error;
        } else {
            ASSERT_TRUE(read) << error;
            EXPECT_EQ(out.asValueMap().at("Slot1"), c.whole);
        }
    }
}

TEST(PlistTest, RejectsBrokenDocuments) {
    struct Case {
        const char* label;
        std::string text;
    };
    // The last row is well-formed XML that fails by its depth alone. The rows before it are empty,
    // not XML, cut short, or XML with the wrong structure.
    const Case cases[] = {
        {"empty", ""},
        {"garbage", "\x01\x02 not xml at all"},
        {"truncated", truncated(wrap("<dict><key>gold</key><integer>5</integer></dict>"))},
        {"no value in plist", wrap("")},
        {"root is not plist", "<dict><key>a</key><integer>1</integer></dict>"},
        {"value without key", wrap("<dict><integer>1</integer></dict>")},
        {"key without value", wrap("<dict><key>a</key></dict>")},
        {"unknown element", wrap("<array><float>1</float></array>")},
        {"nested too deep", wrap(nestedArrays(1000))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts as 5 so that the null check below proves a failed parse clears the output instead
        // of leaving the old value.
        Value out(5);
        std::string error;
        EXPECT_FALSE(plist::parse(c.text, out, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(out.isNull());
    }
}

} // namespace
