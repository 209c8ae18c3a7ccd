#include "engine/assets/Plist.h"

#include <charconv>
#include <cstring>
#include <sstream>
#include <string_view>

#include <pugixml.hpp>

#include "engine/base/Log.h"

namespace engine::plist {

namespace {

// Deeper nesting than this is treated as a broken file rather than risking the stack.
constexpr int kMaxDepth = 256;

constexpr const char* kDoctype =
    "plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"";

bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

pugi::xml_node firstElement(pugi::xml_node parent) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) return child;
    }
    return {};
}

pugi::xml_node nextElement(pugi::xml_node node) {
    for (pugi::xml_node next = node.next_sibling(); next; next = next.next_sibling()) {
        if (next.type() == pugi::node_element) return next;
    }
    return {};
}

// What a reading pass needs at every level: how numbers are read and where a fault is described.
struct Reader {
    Numbers numbers;
    std::string* error;
};

// A text quoted in a message, cut short so that a huge or binary value gives a short line.
std::string quoted(std::string_view text) {
    constexpr size_t kQuoted = 40;
    std::string shown(text.substr(0, kQuoted));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return "'" + shown + (text.size() > kQuoted ? "...'" : "'");
}

std::string_view trimmed(std::string_view text) {
    constexpr const char* kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// One decimal integer, or one real number in plain or exponent form ("inf" and "nan" included, as the
// writer gives them), with an optional sign and nothing after it. A number too large for its type is still
// whole: its value is clamped as the lenient reading clamps it.
bool isWholeNumber(std::string_view text, bool integer) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    std::from_chars_result result{};
    if (integer) {
        long long value = 0;
        result = std::from_chars(text.data(), end, value);
    } else {
        double value = 0;
        result = std::from_chars(text.data(), end, value, std::chars_format::general);
    }
    return !text.empty() && result.ptr == end &&
           (result.ec == std::errc() || result.ec == std::errc::result_out_of_range);
}

bool readNumber(const char* element, const std::string& text, const char* key, const Reader& reader, Value& out) {
    const bool integer = std::strcmp(element, "integer") == 0;
    std::string_view number = text;
    if (reader.numbers == Numbers::Whole) {
        number = trimmed(text);
        if (!isWholeNumber(number, integer)) {
            const std::string where = key ? " under <key>" + quoted(key) + "</key>" : "";
            return fail(reader.error,
                        formatString("<%s> %s%s is not a number", element, quoted(text).c_str(), where.c_str()));
        }
    }
    const Value asText{std::string(number)};
    out = integer ? Value(asText.asInt()) : Value(asText.asDouble());
    return true;
}

bool readNode(pugi::xml_node node, Value& out, int depth, const char* key, const Reader& reader);

bool readArray(pugi::xml_node node, Value& out, int depth, const Reader& reader) {
    ValueVector items;
    for (pugi::xml_node child = firstElement(node); child; child = nextElement(child)) {
        Value item;
        if (!readNode(child, item, depth + 1, nullptr, reader)) return false;
        items.push_back(std::move(item));
    }
    out = Value(std::move(items));
    return true;
}

bool readDict(pugi::xml_node node, Value& out, int depth, const Reader& reader) {
    ValueMap entries;
    for (pugi::xml_node key = firstElement(node); key; key = nextElement(key)) {
        if (std::strcmp(key.name(), "key") != 0)
            return fail(reader.error, formatString("<%s> in a <dict> where a <key> was expected", key.name()));
        pugi::xml_node valueNode = nextElement(key);
        if (!valueNode) return fail(reader.error, formatString("<key>%s</key> has no value", key.text().get()));
        Value item;
        if (!readNode(valueNode, item, depth + 1, key.text().get(), reader)) return false;
        entries[key.text().get()] = std::move(item);
        key = valueNode;
    }
    out = Value(std::move(entries));
    return true;
}

bool readNode(pugi::xml_node node, Value& out, int depth, const char* key, const Reader& reader) {
    if (depth > kMaxDepth) return fail(reader.error, "nesting too deep");
    const char* name = node.name();
    const std::string text = node.text().get();
    if (std::strcmp(name, "dict") == 0) return readDict(node, out, depth, reader);
    if (std::strcmp(name, "array") == 0) return readArray(node, out, depth, reader);
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
        out = Value(text);
    } else if (std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0) {
        return readNumber(name, text, key, reader, out);
    } else if (std::strcmp(name, "true") == 0) {
        out = Value(true);
    } else if (std::strcmp(name, "false") == 0) {
        out = Value(false);
    } else {
        return fail(reader.error, formatString("unknown element <%s>", name));
    }
    return true;
}

// XML 1.0 holds tab, newline, carriage return and the characters from U+0020 on, except the surrogates and
// U+FFFE and U+FFFF.
bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The length of the well-formed UTF-8 sequence at text[at], with its code point; 0 when the bytes there are
// not one (a stray or missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
size_t decodeUtf8(std::string_view text, size_t at, char32_t& c) {
    auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    const unsigned lead = byte(0);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    size_t length = 0;
    unsigned low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    c = lead & (0x7Fu >> length);
    for (size_t i = 1; i < length; ++i) {
        const unsigned next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
        c = (c << 6) | (next & 0x3F);
    }
    return length;
}

// The text with every character XML cannot hold, and every byte that is not part of well-formed UTF-8,
// replaced by U+FFFD; each replacement is counted.
std::string xmlText(std::string_view text, size_t& replaced) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const size_t length = decodeUtf8(text, at, c);
        if (length > 0 && isXmlChar(c)) {
            out.append(text.substr(at, length));
        } else {
            out += "\xEF\xBF\xBD";
            ++replaced;
        }
        at += length > 0 ? length : 1;
    }
    return out;
}

class Writer {
public:
    void node(pugi::xml_node parent, const Value& value);
    size_t replaced = 0;

private:
    void scalar(pugi::xml_node parent, const char* element, const std::string& text) {
        parent.append_child(element).text().set(xmlText(text, replaced).c_str());
    }
};

void Writer::node(pugi::xml_node parent, const Value& value) {
    switch (value.getType()) {
    case Value::Type::Map: {
        pugi::xml_node dict = parent.append_child("dict");
        for (const auto& [key, item] : value.asValueMap()) {
            scalar(dict, "key", key);
            node(dict, item);
        }
        break;
    }
    case Value::Type::Vector: {
        pugi::xml_node array = parent.append_child("array");
        for (const Value& item : value.asValueVector())
            node(array, item);
        break;
    }
    case Value::Type::Bool:
        parent.append_child(value.asBool() ? "true" : "false");
        break;
    case Value::Type::Integer:
        scalar(parent, "integer", value.asString());
        break;
    case Value::Type::Float:
    case Value::Type::Double:
        scalar(parent, "real", value.asString());
        break;
    case Value::Type::String:
    case Value::Type::Null:
        scalar(parent, "string", value.asString());
        break;
    }
}

} // namespace

bool parse(const std::string& xmlText, Value& out, std::string* error, Numbers numbers) {
    out = Value();
    pugi::xml_document doc;
    // Keep a whitespace-only <string> as it is instead of dropping it, and keep carriage returns (no
    // end-of-line folding) so that every string written reads back unchanged.
    const unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_parse_result result = doc.load_buffer(xmlText.data(), xmlText.size(), options);
    if (!result) {
        return fail(error, formatString("malformed XML at offset %lld: %s", static_cast<long long>(result.offset),
                                        result.description()));
    }
    pugi::xml_node plistNode = doc.document_element();
    if (std::strcmp(plistNode.name(), "plist") != 0)
        return fail(error, formatString("root element is <%s>, not <plist>", plistNode.name()));
    pugi::xml_node rootNode = firstElement(plistNode);
    if (!rootNode) return fail(error, "the <plist> holds no value");
    Value root;
    if (!readNode(rootNode, root, 0, nullptr, Reader{numbers, error})) return false;
    out = std::move(root);
    return true;
}

std::string serialize(const Value& root, size_t* replaced) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    doc.append_child(pugi::node_doctype).set_value(kDoctype);
    pugi::xml_node plistNode = doc.append_child("plist");
    plistNode.append_attribute("version") = "1.0";
    Writer writer;
    writer.node(plistNode, root);
    if (replaced) *replaced = writer.replaced;
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

} // namespace engine::plist
