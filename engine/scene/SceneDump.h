#pragma once
// JSON description of a node tree (class, name, tag, geometry, visibility, z, extra fields such as a
// sprite's frame or a label's text, children in drawing order), and node search helpers for tests/tools.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

class SceneDump {
public:
    // The node's dynamic C++ class name, demangled, without namespace.
    static std::string className(const Node& node);
    static std::string nodeToJson(Node& node, int indent = 0);
    // {"stackDepth", "paused", "scene"} for the director's running scene.
    static std::string directorToJson();
    static bool writeDirector(const std::string& path, std::string* error = nullptr);
    static std::string escape(const std::string& text);

    // Depth-first in drawing order.
    static void forEach(Node* root, const std::function<void(Node*)>& fn);
    static std::vector<Node*> findAll(Node* root, const std::function<bool(Node*)>& match);
    static Node* findByName(Node* root, const std::string& name);
    static Node* findByTag(Node* root, int tag);
    static std::vector<Node*> findByClass(Node* root, const std::string& className);
};

} // namespace engine
