#pragma once
// The running application's name, given by the application itself: it tags the log lines and names the
// user data directory. Until one is given the engine says "engine".
#include <string>

namespace engine {

void setApplicationName(const std::string& name);
std::string getApplicationName();

} // namespace engine
