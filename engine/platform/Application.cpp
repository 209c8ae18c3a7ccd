/*
 * Keeps the first application constructed as the process-wide instance, and the first failure
 * reported to it.
 */
#include "engine/platform/Application.h"

namespace engine {

Application* Application::instance_ = nullptr;

Application::Application() {
    if (!instance_) instance_ = this;
}

Application::~Application() {
    // An instance that did not become the current one must leave the pointer alone.
    if (instance_ == this) instance_ = nullptr;
}

Application* Application::getInstance() {
    return instance_;
}

void Application::reportFailure(const std::string& message) {
    if (failure_.empty()) failure_ = message;
}

} // namespace engine
