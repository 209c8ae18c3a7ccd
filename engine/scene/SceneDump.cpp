/*
 * Turns a node tree into indented JSON text and searches such trees. The dump recurses from a node
 * through its children, gathering fields as pairs of a name and a ready JSON value, to which node
 * classes add their own through addDumpFields. The searches share one depth-first walk, forEach.
 * Both sort the children of each node they reach first, so output and results follow drawing
 * order.
 */
#include "engine/scene/SceneDump.h"

#include <cxxabi.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// JSON has no NaN or infinity: such a value is written as null.
std::string number(float v) {
    if (!std::isfinite(v)) return "null";
    char buf[48];
    // Six significant digits: 0.1f prints as 0.1, and 1234567 as 1.23457e+06, which is still valid
    // JSON.
    std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(v));
    return buf;
}
} // namespace

std::string SceneDump::className(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails the raw type name is used, so the result is never empty for lack of a
    // demangler; the cut below then turns engine::Sprite into Sprite.
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    size_t pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

std::string SceneDump::escape(const std::string& text) {
    std::string out = "\"";
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and fall
    // under the control character test; they are copied unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string SceneDump::nodeToJson(Node& node, int indent) {
    node.sortAllChildren();
    std::string pad(static_cast<size_t>(indent), ' ');
    std::string in = pad + "  ";
    // A position is given in the parent's space, so the parent converts it; a root's own position
    // is taken as the world position.
    Vec2 world = node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
    std::vector<std::pair<std::string, std::string>> fields = {
        {"class", escape(className(node))},
        {"name", escape(node.getName())},
        {"tag", std::to_string(node.getTag())},
        {"x", number(node.getPositionX())},
        {"y", number(node.getPositionY())},
        {"worldX", number(world.x)},
        {"worldY", number(world.y)},
        {"width", number(node.getContentSize().width)},
        {"height", number(node.getContentSize().height)},
        {"anchorX", number(node.getAnchorPoint().x)},
        {"anchorY", number(node.getAnchorPoint().y)},
        {"z", std::to_string(node.getLocalZOrder())},
        {"visible", node.isVisible() ? "true" : "false"},
        {"opacity", std::to_string(node.getOpacity())},
        {"rotation", number(node.getRotation())},
        {"scaleX", number(node.getScaleX())},
        {"scaleY", number(node.getScaleY())},
    };
    // Added values must already be JSON text, since the loop below escapes the names but writes
    // the values as they are.
    node.addDumpFields(fields);
    std::string out = "{\n";
    for (const auto& f : fields)
        out += in + escape(f.first) + ": " + f.second + ",\n";
    out += in + "\"children\": [";
    const auto& kids = node.getChildren();
    for (size_t i = 0; i < kids.size(); ++i) {
        // The separator goes before each child, so no comma trails the last one. Child objects sit
        // four spaces deeper, two for the array and two for its items.
        out += (i ? ",\n" : "\n") + in + "  " + nodeToJson(*kids[i], indent + 4);
    }
    out += kids.empty() ? "]\n" : "\n" + in + "]\n";
    return out + pad + "}";
}

std::string SceneDump::directorToJson() {
    Director* d = Director::getInstance();
    std::string out = "{\n  \"stackDepth\": " + std::to_string(d->getSceneStackDepth()) + ",\n";
    out += std::string("  \"paused\": ") + (d->isPaused() ? "true" : "false") + ",\n";
    Scene* scene = d->getRunningScene();
    out += "  \"scene\": " + (scene ? nodeToJson(*scene, 2) : std::string("null")) + "\n}\n";
    return out;
}

bool SceneDump::writeDirector(const std::string& path, std::string* error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        if (error) *error = "cannot open " + path;
        return false;
    }
    // Cleared so that an error left by some earlier call is not reported as the cause of this
    // write failing.
    errno = 0;
    file << directorToJson();
    // Closing flushes the buffer, so a failure that shows up only then is still caught by the
    // check below.
    file.close();
    if (!file) {
        // The stream keeps no reason; the failed write(2) left it in errno (a full disk, a file-size limit).
        if (error) *error = "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : "");
        return false;
    }
    return true;
}

void SceneDump::forEach(Node* root, const std::function<void(Node*)>& fn) {
    if (!root) return;
    root->sortAllChildren();
    fn(root);
    // Copied after fn has run on the parent, so children it adds there are visited too, and
    // changes to the list during the loop do not upset the iteration. The copy does not own the
    // nodes: fn must not destroy a sibling still waiting its turn.
    std::vector<Node*> kids = root->getChildren();
    for (Node* child : kids)
        forEach(child, fn);
}

std::vector<Node*> SceneDump::findAll(Node* root, const std::function<bool(Node*)>& match) {
    std::vector<Node*> out;
    forEach(root, [&](Node* n) {
        if (match(n)) out.push_back(n);
    });
    return out;
}

// Walks the whole tree even after a match and returns the first in drawing order, parents before
// children, or null when there is none.
Node* SceneDump::findByName(Node* root, const std::string& name) {
    auto all = findAll(root, [&](Node* n) { return n->getName() == name; });
    return all.empty() ? nullptr : all.front();
}

Node* SceneDump::findByTag(Node* root, int tag) {
    auto all = findAll(root, [&](Node* n) { return n->getTag() == tag; });
    return all.empty() ? nullptr : all.front();
}

std::vector<Node*> SceneDump::findByClass(Node* root, const std::string& name) {
    return findAll(root, [&](Node* n) { return className(*n) == name; });
}

} // namespace engine
