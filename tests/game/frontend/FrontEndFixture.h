#pragma once
// The front-end screens on the generated art: the sheets the loading scene gives them, the flag
// animations, save slot 1 in play and helpers to touch a node where it is drawn.
#include <string>

#include "engine/base/Geometry.h"
#include "tests/game/support/GameTest.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace frontend_test {

class FrontEndTest : public testing_support::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void setInt(const std::string& key, int value);
    static int getInt(const std::string& key, int fallback = 0);
    // The world point of a node's own point (default: its centre).
    static engine::Vec2 worldCentre(const engine::Node* node);
    // A tap on the middle of a node as drawn.
    void tapNode(const engine::Node* node);
    // Lets a door transition of `duration` seconds run to its end.
    void passTransition(float duration);
    // The first node of a class under `root` (any depth), or null.
    static engine::Node* findUnder(engine::Node* root, const std::string& className);
    engine::Node* running() const;

private:
    std::string savedRoot_;
};

} // namespace frontend_test
