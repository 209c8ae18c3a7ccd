#pragma once
// The root of a tree shown by the director; sized to the window, placed by its lower-left corner.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

} // namespace engine
