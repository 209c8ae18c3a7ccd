/*
 * Pins down how Value converts between types, stores containers, copies, moves and compares.
 * Scalar conversions run from a table with one row per input and the four expected readings, and
 * the other tests build small values and read them back. The comparisons are exact, because floats
 * must survive the trip through text unchanged.
 */
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Value.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// One input and what each accessor must return for it. The label appears in failure messages
// through SCOPED_TRACE.
struct ScalarCase {
    const char* label;
    Value value;
    int asInt;
    float asFloat;
    bool asBool;
    const char* asString;
};

// Each accessor judges the stored value by itself: 0.1 truncates to 0 as an int but is still true
// as a bool. Out of range numbers clamp, so 1e12 reads as INT_MAX while its float reading stays
// 1e12. Among the texts here only the empty one, "0" and "false" are false, so "abc" is true
// although it reads as 0.
const ScalarCase kScalarCases[] = {
    {"null", Value(), 0, 0.0f, false, ""},
    {"true", Value(true), 1, 1.0f, true, "true"},
    {"false", Value(false), 0, 0.0f, false, "false"},
    {"int", Value(-42), -42, -42.0f, true, "-42"},
    {"int zero", Value(0), 0, 0.0f, false, "0"},
    {"float truncates", Value(2.75f), 2, 2.75f, true, "2.75"},
    {"negative float truncates toward zero", Value(-2.75f), -2, -2.75f, true, "-2.75"},
    {"float shortest text", Value(0.1f), 0, 0.1f, true, "0.1"},
    {"double rounds to single", Value(0.1), 0, 0.1f, true, "0.1"},
    {"double out of int range clamps", Value(1e12), INT_MAX, 1e12f, true, "1e+12"},
    {"text int", Value("12"), 12, 12.0f, true, "12"},
    {"text with trailing letters", Value("12abc"), 12, 12.0f, true, "12abc"},
    {"text with no leading digits", Value("abc"), 0, 0.0f, true, "abc"},
    {"text with leading spaces and sign", Value("  -7"), -7, -7.0f, true, "  -7"},
    {"text real", Value("3.5"), 3, 3.5f, true, "3.5"},
    {"text real rounds to single", Value("0.1"), 0, 0.1f, true, "0.1"},
    {"text zero is false", Value("0"), 0, 0.0f, false, "0"},
    {"text false is false", Value("false"), 0, 0.0f, false, "false"},
    {"empty text is false", Value(""), 0, 0.0f, false, ""},
    {"text too large clamps", Value("99999999999"), INT_MAX, 99999999999.0f, true, "99999999999"},
    {"container reads as nothing", Value(ValueVector{Value(5)}), 0, 0.0f, false, ""},
};

TEST(ValueTest, ScalarConversions) {
    for (const ScalarCase& c : kScalarCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        // Compared exactly, not within a tolerance: both the double and the text 0.1 must round to
        // the same float as 0.1f.
        EXPECT_EQ(c.value.asFloat(), c.asFloat);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(ValueTest, FloatTextReadsBackExactly) {
    // Picked for awkward digits and for the ends of the normal range. The last one has no exact
    // float and is already 16777216 before it reaches Value.
    const float samples[] = {1.15f, 1.0f / 3.0f, 123456.789f, FLT_MIN, FLT_MAX, -0.3f, 16777217.0f};
    for (float f : samples) {
        std::string text = Value(f).asString();
        EXPECT_EQ(Value(text).asFloat(), f) << text;
    }
    // Doubles need more digits than floats, so the text of a double must not be cut to float
    // precision.
    const double doubles[] = {0.1, 1.0 / 3.0, 1e300, -2.5e-300};
    for (double d : doubles) {
        std::string text = Value(d).asString();
        EXPECT_EQ(Value(text).asDouble(), d) << text;
    }
    EXPECT_EQ(Value(1.0f).asString(), "1");
    EXPECT_EQ(Value(230.0f).asString(), "230");
    EXPECT_EQ(Value(1.15f).asString(), "1.15");
    EXPECT_EQ(Value(50.0).asString(), "50");
}

TEST(ValueTest, ContainerAccess) {
    Value scalar(3);
    // The const reference selects the const accessors, which return an empty container and leave
    // the integer as it is.
    const Value& constScalar = scalar;
    EXPECT_TRUE(constScalar.asValueMap().empty());
    EXPECT_TRUE(constScalar.asValueVector().empty());
    EXPECT_EQ(scalar.getType(), Value::Type::Integer);

    // The non-const accessor turns the value into the container so it can be filled in place.
    scalar.asValueMap()["hp"] = Value(10);
    EXPECT_EQ(scalar.getType(), Value::Type::Map);
    EXPECT_EQ(scalar.asValueMap().at("hp").asInt(), 10);
}

TEST(ValueTest, CopiesAreDeepAndMovesLeaveNull) {
    ValueMap inner{{"x", Value(1)}};
    Value original(ValueVector{Value(inner), Value("s")});
    Value copy = original;
    // Changes a map nested inside the copied vector. A copy that shared its inner containers would
    // change the original's 1 to 2 as well.
    copy.asValueVector()[0].asValueMap()["x"] = Value(2);
    EXPECT_EQ(original.asValueVector()[0].asValueMap().at("x").asInt(), 1);
    EXPECT_NE(copy, original);

    Value moved = std::move(copy);
    EXPECT_TRUE(copy.isNull()); // NOLINT(bugprone-use-after-move): the moved-from state is specified
    // Reading a moved-from value as a container is allowed and finds nothing.
    EXPECT_TRUE(copy.asValueVector().empty());
    EXPECT_EQ(moved.asValueVector().size(), 2u);
}

TEST(ValueTest, EqualityComparesTypeAndContent) {
    EXPECT_EQ(Value(ValueMap{{"a", Value(1)}}), Value(ValueMap{{"a", Value(1)}}));
    EXPECT_NE(Value(ValueMap{{"a", Value(1)}}), Value(ValueMap{{"a", Value(2)}}));
    // Equal numbers of different types are not equal values: integer 1 differs from double 1.0 and
    // from the text "1".
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_EQ(Value(), Value());
}

} // namespace
