#pragma once
// The executable's main: parses the command line and runs the game headless or in a window.
#include <memory>

#include "engine/platform/Application.h"
#include "host/CommandLine.h"

namespace host {

int runMain(int argc, char** argv);

// Sets up the engine services (random seed, asset root, settings file, device) from the options.
void configureEngine(const Options& options);

// Runs the director with a fixed step; returns the exit status.
int runHeadless(const Options& options, engine::Application& app);

// Provided by the game: its name, and the one application object of the process.
const char* applicationName();
std::unique_ptr<engine::Application> createApplication(const Options& options);

} // namespace host
