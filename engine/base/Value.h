#pragma once
// A variant value (null, bool, number, text, array, dictionary) as read from property lists and the
// settings store, with lenient conversions between the scalar kinds.
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
// Sorted by key so that anything written from a map comes out in the same order every time.
using ValueMap = std::map<std::string, Value>;
using ValueVector = std::vector<Value>;

class Value {
public:
    enum class Type { Null, Bool, Integer, Float, Double, String, Vector, Map };

    Value() = default;
    Value(bool v);
    Value(int v);
    Value(float v);
    Value(double v);
    Value(const char* v);
    Value(const std::string& v);
    Value(std::string&& v);
    Value(const ValueVector& v);
    Value(ValueVector&& v);
    Value(const ValueMap& v);
    Value(ValueMap&& v);

    Value(const Value& other);
    // A moved-from value is Null.
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return getType() == Type::Null; }

    // Text reads like atoi: leading spaces, optional sign, leading digits ("12abc" is 12, "abc" is 0);
    // out-of-range values clamp to the int range. Floating values truncate toward zero.
    int asInt() const;
    // Text reads as a decimal number (no leading number gives 0), rounded to single precision.
    float asFloat() const;
    double asDouble() const;
    // Text "0", "false" and "" are false, any other text true; numbers are true when not zero.
    bool asBool() const;
    // Numbers print plainly: integers as "%d", floating values in the shortest form that reads back exactly
    // ("230", "1.15"; exponent form only where it is shorter, "1e+12").
    // Bools print "true"/"false"; null and containers print "".
    std::string asString() const;

    // A value that is not of the container kind gives a shared empty container.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    // A value that is not of the container kind becomes an empty one first.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    // Equal when of the same type and content (an Integer 1 is not equal to a Double 1.0).
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    // Containers are held by pointer because Value is incomplete inside its own definition.
    using Storage = std::variant<std::monostate, bool, int, float, double, std::string, std::unique_ptr<ValueVector>,
                                 std::unique_ptr<ValueMap>>;
    Storage data_;
};

// Shortest decimal text that reads back (strtof / strtod) as exactly the same number.
std::string shortestFloatText(float v);
std::string shortestDoubleText(double v);

} // namespace engine
