/*
 * Converts, copies and compares variant values. The scalar conversions visit the stored
 * alternative: text goes through the strtol and strtod helpers, and containers fall to a zero,
 * false or empty result. Containers sit behind owning pointers, so copying and comparing follow
 * the pointer to the content, while moving hands the pointer over and leaves the source Null.
 */
#include "engine/base/Value.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// Merges several lambdas into one visitor. An exact non-template match wins over a generic lambda,
// so a const auto& case receives only the alternatives that the other cases do not name.
template <class... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
template <class... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

// The limits are tested before the cast because converting NaN or an out-of-range double to int is
// undefined. 3e9 becomes INT_MAX and -2.7 becomes -2.
int clampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// Narrowing with IEEE rounding, made explicit where a plain cast would leave the float range: values
// from FLT_MAX + half a unit on round to infinity, anything below still rounds to FLT_MAX.
float toFloat(double v) {
    constexpr double kOverflow = 0x1.ffffffp127;
    if (v >= kOverflow) return INFINITY;
    if (v <= -kOverflow) return -INFINITY;
    return static_cast<float>(v);
}

// Where long has 64 bits, "3000000000" is parsed whole and then cut to INT_MAX; still larger
// numbers are first clamped by strtol itself.
int textToInt(const std::string& s) {
    long v = std::strtol(s.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

double textToDouble(const std::string& s) {
    return std::strtod(s.c_str(), nullptr);
}

// The match is exact, so "False", "0.0" and a single space all count as true.
bool textToBool(const std::string& s) {
    return !(s.empty() || s == "0" || s == "false");
}

// A static instance outlives the call, so the const getters can return a reference to it.
const ValueVector& emptyVector() {
    static const ValueVector empty;
    return empty;
}

const ValueMap& emptyMap() {
    static const ValueMap empty;
    return empty;
}

} // namespace

// std::to_chars gives the shortest text that reads back, in plain notation unless exponent notation is
// shorter. Text is read back here through strtod and then narrowed, so that path is checked too and, in
// the rare case it lands on a neighbouring float, more digits are used.
std::string shortestFloatText(float v) {
    char buf[32];
    auto result = std::to_chars(buf, buf + sizeof buf, v);
    std::string text(buf, result.ptr);
    // NaN never equals itself, so it has to pass before the read-back comparison.
    if (std::isnan(v) || toFloat(std::strtod(text.c_str(), nullptr)) == v) return text;
    // Nine significant digits are enough to tell any two floats apart.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

std::string shortestDoubleText(double v) {
    char buf[40];
    auto result = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, result.ptr);
}

Value::Value(bool v) : data_(v) {}
Value::Value(int v) : data_(v) {}
Value::Value(float v) : data_(v) {}
Value::Value(double v) : data_(v) {}
// A null pointer becomes empty text. Without this overload a string literal would convert to bool
// and be stored as true.
Value::Value(const char* v) : data_(std::string(v ? v : "")) {}
Value::Value(const std::string& v) : data_(v) {}
Value::Value(std::string&& v) : data_(std::move(v)) {}
Value::Value(const ValueVector& v) : data_(std::make_unique<ValueVector>(v)) {}
Value::Value(ValueVector&& v) : data_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(const ValueMap& v) : data_(std::make_unique<ValueMap>(v)) {}
Value::Value(ValueMap&& v) : data_(std::make_unique<ValueMap>(std::move(v))) {}
Value::~Value() = default;

// A unique_ptr cannot be copied, so containers are cloned through it; their elements are Values
// and clone themselves in turn, giving a fully independent tree.
Value::Value(const Value& other) {
    std::visit(Overloaded{
                   [this](const std::unique_ptr<ValueVector>& p) { data_ = std::make_unique<ValueVector>(*p); },
                   [this](const std::unique_ptr<ValueMap>& p) { data_ = std::make_unique<ValueMap>(*p); },
                   [this](const auto& scalar) { data_ = scalar; },
               },
               other.data_);
}

// A plain variant move would leave the source marked as a container with a null pointer inside,
// which asValueVector() would then dereference. The exchange makes it Null instead.
Value::Value(Value&& other) noexcept : data_(std::exchange(other.data_, std::monostate{})) {}

Value& Value::operator=(Value&& other) noexcept {
    // The source is emptied into a temporary before the old content is destroyed, so a value can
    // be assigned from an element of its own array.
    if (this != &other) data_ = std::exchange(other.data_, std::monostate{});
    return *this;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copying first protects the case where other lives inside this value's own container, and
        // leaves this value unchanged if the copy throws.
        Value copy(other);
        data_ = std::move(copy.data_);
    }
    return *this;
}

int Value::asInt() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return 0; },
                          [](bool v) { return v ? 1 : 0; },
                          [](int v) { return v; },
                          [](float v) { return clampToInt(v); },
                          [](double v) { return clampToInt(v); },
                          [](const std::string& v) { return textToInt(v); },
                          [](const auto&) { return 0; },
                      },
                      data_);
}

double Value::asDouble() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return 0.0; },
                          [](bool v) { return v ? 1.0 : 0.0; },
                          [](int v) { return static_cast<double>(v); },
                          [](float v) { return static_cast<double>(v); },
                          [](double v) { return v; },
                          [](const std::string& v) { return textToDouble(v); },
                          [](const auto&) { return 0.0; },
                      },
                      data_);
}

float Value::asFloat() const {
    if (auto* f = std::get_if<float>(&data_)) return *f;
    // Other kinds pass through double and are then narrowed: text "1e300" becomes infinity.
    return toFloat(asDouble());
}

bool Value::asBool() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return false; },
                          [](bool v) { return v; },
                          [](int v) { return v != 0; },
                          [](float v) { return v != 0.0f; },
                          [](double v) { return v != 0.0; },
                          [](const std::string& v) { return textToBool(v); },
                          [](const auto&) { return false; },
                      },
                      data_);
}

// Float has its own case because widening it would expose its rounding: 0.1f prints "0.1", not
// "0.10000000149011612".
std::string Value::asString() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](bool v) { return std::string(v ? "true" : "false"); },
                          [](int v) { return std::to_string(v); },
                          [](float v) { return shortestFloatText(v); },
                          [](double v) { return shortestDoubleText(v); },
                          [](const std::string& v) { return v; },
                          [](const auto&) { return std::string(); },
                      },
                      data_);
}

const ValueVector& Value::asValueVector() const {
    if (auto* p = std::get_if<std::unique_ptr<ValueVector>>(&data_)) return **p;
    return emptyVector();
}

const ValueMap& Value::asValueMap() const {
    if (auto* p = std::get_if<std::unique_ptr<ValueMap>>(&data_)) return **p;
    return emptyMap();
}

// A scalar or map held here is discarded, so a mere read through a non-const Value can erase it.
// To look without changing, use the const overload.
ValueVector& Value::asValueVector() {
    if (getType() != Type::Vector) data_ = std::make_unique<ValueVector>();
    return *std::get<std::unique_ptr<ValueVector>>(data_);
}

ValueMap& Value::asValueMap() {
    if (getType() != Type::Map) data_ = std::make_unique<ValueMap>();
    return *std::get<std::unique_ptr<ValueMap>>(data_);
}

bool Value::operator==(const Value& other) const {
    if (getType() != other.getType()) return false;
    switch (getType()) {
    // Comparing the variants directly would compare the containers' addresses, making equal copies
    // differ, so the contents are compared instead.
    case Type::Vector:
        return asValueVector() == other.asValueVector();
    case Type::Map:
        return asValueMap() == other.asValueMap();
    default:
        return data_ == other.data_;
    }
}

} // namespace engine
