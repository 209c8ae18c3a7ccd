#include "engine/assets/Plist.h"

#include <cstring>
#include <sstream>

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

bool readNode(pugi::xml_node node, Value& out, int depth, std::string* error);

bool readArray(pugi::xml_node node, Value& out, int depth, std::string* error) {
    ValueVector items;
    for (pugi::xml_node child = firstElement(node); child; child = nextElement(child)) {
        Value item;
        if (!readNode(child, item, depth + 1, error)) return false;
        items.push_back(std::move(item));
    }
    out = Value(std::move(items));
    return true;
}

bool readDict(pugi::xml_node node, Value& out, int depth, std::string* error) {
    ValueMap entries;
    for (pugi::xml_node key = firstElement(node); key; key = nextElement(key)) {
        if (std::strcmp(key.name(), "key") != 0)
            return fail(error, formatString("<%s> in a <dict> where a <key> was expected", key.name()));
        pugi::xml_node valueNode = nextElement(key);
        if (!valueNode) return fail(error, formatString("<key>%s</key> has no value", key.text().get()));
        Value item;
        if (!readNode(valueNode, item, depth + 1, error)) return false;
        entries[key.text().get()] = std::move(item);
        key = valueNode;
    }
    out = Value(std::move(entries));
    return true;
}

bool readNode(pugi::xml_node node, Value& out, int depth, std::string* error) {
    if (depth > kMaxDepth) return fail(error, "nesting too deep");
    const char* name = node.name();
    const std::string text = node.text().get();
    if (std::strcmp(name, "dict") == 0) return readDict(node, out, depth, error);
    if (std::strcmp(name, "array") == 0) return readArray(node, out, depth, error);
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
        out = Value(text);
    } else if (std::strcmp(name, "integer") == 0) {
        out = Value(Value(text).asInt());
    } else if (std::strcmp(name, "real") == 0) {
        out = Value(Value(text).asDouble());
    } else if (std::strcmp(name, "true") == 0) {
        out = Value(true);
    } else if (std::strcmp(name, "false") == 0) {
        out = Value(false);
    } else {
        return fail(error, formatString("unknown element <%s>", name));
    }
    return true;
}

void writeNode(pugi::xml_node parent, const Value& value);

void writeScalar(pugi::xml_node parent, const char* element, const std::string& text) {
    parent.append_child(element).text().set(text.c_str());
}

void writeNode(pugi::xml_node parent, const Value& value) {
    switch (value.getType()) {
    case Value::Type::Map: {
        pugi::xml_node dict = parent.append_child("dict");
        for (const auto& [key, item] : value.asValueMap()) {
            writeScalar(dict, "key", key);
            writeNode(dict, item);
        }
        break;
    }
    case Value::Type::Vector: {
        pugi::xml_node array = parent.append_child("array");
        for (const Value& item : value.asValueVector())
            writeNode(array, item);
        break;
    }
    case Value::Type::Bool:
        parent.append_child(value.asBool() ? "true" : "false");
        break;
    case Value::Type::Integer:
        writeScalar(parent, "integer", value.asString());
        break;
    case Value::Type::Float:
    case Value::Type::Double:
        writeScalar(parent, "real", value.asString());
        break;
    case Value::Type::String:
    case Value::Type::Null:
        writeScalar(parent, "string", value.asString());
        break;
    }
}

} // namespace

bool parse(const std::string& xmlText, Value& out, std::string* error) {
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
    if (!readNode(rootNode, root, 0, error)) return false;
    out = std::move(root);
    return true;
}

std::string serialize(const Value& root) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    doc.append_child(pugi::node_doctype).set_value(kDoctype);
    pugi::xml_node plistNode = doc.append_child("plist");
    plistNode.append_attribute("version") = "1.0";
    writeNode(plistNode, root);
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

} // namespace engine::plist
