#pragma once
// The building site a new level-1 tower shows before it is ready: a scaffold with a bar that fills in the
// construction time and then goes, and the puff of smoke when the tower appears.
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace construction {

// The scaffold picture `frame` at `at` on `tower`, its bar filling in `seconds`; the whole site goes then.
void showSite(engine::Node* tower, const char* frame, engine::Vec2 at, float seconds);
// The build smoke over `tower`, played once.
void puffSmoke(engine::Node* tower);

} // namespace construction
