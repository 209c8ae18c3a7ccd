#pragma once
// The application base: the host asks it for the surface format, tells it when launching has finished,
// and when the game goes to the background and comes back. One instance per process.
#include <string>

#include "engine/director/RenderView.h"

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    // Sets the drawing surface's attributes before the surface exists.
    virtual void initGLContextAttrs() {}
    // Returns false when the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // A fault that ends the run (e.g. a first battle that cannot be built); the host prints it and exits
    // with a failure status. The first one reported is kept.
    void reportFailure(const std::string& message);
    const std::string& getFailure() const { return failure_; }

private:
    static Application* instance_;
    std::string failure_;
};

} // namespace engine
