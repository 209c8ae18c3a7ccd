/*
 * Takes the program from its arguments to its exit status. runMain parses and checks the options,
 * configures the engine, installs the audio, creates the application and hands it to the headless
 * or the window loop. Options go into the engine's shared objects before the application exists,
 * so its start-up already sees them. Status 2 means unusable input, 1 a failure while starting,
 * running or saving.
 */
#include "host/HostMain.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/LoggingAudioEngine.h"
#include "engine/base/ApplicationName.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/scene/SceneDump.h"
#include "engine/store/UserDefault.h"
#include "host/DesktopHost.h"
#include "host/ScriptPlayer.h"

namespace host {

// Applies the options to the engine's singletons. The settings path is set before the store is
// used, and the hook flushes that store at the end of each director frame.
void configureEngine(const Options& options) {
    if (options.seed) engine::Random::getInstance().seed(*options.seed);
    auto* files = engine::FileUtils::getInstance();
    files->setAssetRoot(engine::FileUtils::resolveAssetRoot(options.assetsDir));
    if (!options.settingsFile.empty()) engine::UserDefault::setDefaultFilePath(options.settingsFile);
    engine::Director::getInstance()->setEndOfFrameHook([] { engine::UserDefault::getInstance()->flush(); });
}

int runHeadless(const Options& options, engine::Application& app) {
    // The script is loaded before the game starts, so a bad file costs no start-up, and
    // needsScreenshots() can decide whether a renderer is needed.
    ScriptPlayer script;
    std::string error;
    if (!options.scriptFile.empty() && !script.load(options.scriptFile, error)) {
        std::fprintf(stderr, "ostrakal: %s\n", error.c_str());
        return 2;
    }
    // Stays inert unless started below, so a run that draws nothing creates no renderer; attach()
    // and detach() are then no-ops.
    HeadlessRenderer renderer;
    if (!options.screenshotFile.empty() || script.needsScreenshots() || options.drawEveryFrame) {
        if (!renderer.start(error)) {
            std::fprintf(stderr, "ostrakal: %s\n", error.c_str());
            return 1;
        }
    }
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "ostrakal: the game failed to start\n");
        return 1;
    }
    renderer.attach();
    engine::Director* director = engine::Director::getInstance();
    // Only captured frames are drawn: a screenshot draws the frame the last step left.
    director->setDrawOnDemand(!options.drawEveryFrame);
    const long frames = frameCount(options);
    bool ok = true;
    auto dump = [](const std::string& path) {
        std::string err;
        if (engine::SceneDump::writeDirector(path, &err)) return true;
        std::fprintf(stderr, "ostrakal: %s\n", err.c_str());
        return false;
    };
    auto shot = [&renderer, director](const std::string& path) {
        // Needed with drawing on demand: without it the screenshot would not show the frame the
        // last step left.
        director->drawPendingFrame();
        std::string err;
        if (renderer.screenshot(path, err)) return true;
        std::fprintf(stderr, "ostrakal: %s\n", err.c_str());
        return false;
    };
    // Time advances by the fixed step whatever the real duration, so script times hit the same
    // frames on each run with the same options.
    double now = 0;
    for (long i = 0; i < frames && !director->hasEnded(); ++i) {
        // The script is applied before the step of its time. A shot it takes therefore shows the
        // previous step's result.
        ok = script.apply(now, dump, shot) && ok;
        director->mainLoop(static_cast<float>(options.dt));
        now += options.dt;
    }
    if (!options.screenshotFile.empty()) ok = shot(options.screenshotFile) && ok;
    if (!options.dumpSceneFile.empty()) ok = dump(options.dumpSceneFile) && ok;
    engine::UserDefault::getInstance()->flush();
    // The director is reset while its renderer still exists; only then is the renderer detached
    // and destroyed.
    director->reset();
    renderer.detach();
    return ok ? 0 : 1;
}

int runMain(int argc, char** argv) {
    engine::setApplicationName(applicationName());
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options;
    std::string error;
    if (!parseCommandLine(args, options, error)) {
        std::fprintf(stderr, "ostrakal: %s\n%s", error.c_str(), usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", usage().c_str());
        return 0;
    }
    std::error_code ec;
    // With the error code passed in, an unreadable path yields false instead of throwing and gets
    // the same message as a missing folder.
    if (!options.assetsDir.empty() && !std::filesystem::is_directory(options.assetsDir, ec)) {
        std::fprintf(stderr, "ostrakal: bad --assets %s: no such folder\n", options.assetsDir.c_str());
        return 2;
    }
    if (!options.settingsFile.empty()) {
        const std::string refused = engine::UserDefault::checkFilePath(options.settingsFile);
        if (!refused.empty()) {
            std::fprintf(stderr, "ostrakal: bad --settings %s: %s\n", options.settingsFile.c_str(), refused.c_str());
            return 2;
        }
    }
    configureEngine(options);
    // Headless runs stay silent; the window plays sound unless muted (or no device can be opened).
    std::unique_ptr<engine::AudioEngine> audio;
    // In a headless run this stays null, and the audio log below then wraps a null engine, so
    // effects can be logged without being played.
    if (!options.headless) audio = engine::AudioEngine::createForHost(options.mute);
    if (!options.audioLogFile.empty()) {
        // Times are the game's: seconds of play, standing still while the game is paused.
        auto logged = engine::LoggingAudioEngine::open(
            std::move(audio), options.audioLogFile, [] { return engine::Director::getInstance()->getElapsedTime(); },
            &error);
        if (!logged) {
            std::fprintf(stderr, "ostrakal: bad --audio-log %s: %s\n", options.audioLogFile.c_str(), error.c_str());
            return 2;
        }
        audio = std::move(logged);
    }
    // Installed before the application is created, so sounds from its start-up already go to this
    // engine.
    if (audio) engine::AudioEngine::set(std::move(audio));
    std::unique_ptr<engine::Application> app = createApplication(options);
    if (!app) {
        std::fprintf(stderr, "ostrakal: no application\n");
        return 1;
    }
    int status = options.headless ? runHeadless(options, *app) : runDesktop(options, *app);
    if (!app->getFailure().empty()) {
        std::fprintf(stderr, "ostrakal: %s\n", app->getFailure().c_str());
        // A status that already reports a failure is kept; only a success is turned into 1.
        if (status == 0) status = 1;
    }
    // The run's last write already happened; a store still holding changes could not save them.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (!store->flush()) {
        std::fprintf(stderr, "ostrakal: the settings could not be saved to %s%s\n", store->getFilePath().c_str(),
                     store->isSaving() ? "" : " (this run does not save; see the log)");
        if (status == 0) status = 1;
    }
    // The application goes first, while the audio engine is still installed, so its destructor can
    // still reach it.
    app.reset();
    engine::AudioEngine::set(nullptr);
    return status;
}

} // namespace host
