/*
 * Gives each test a fresh engine and the means to drive it. SetUp replaces the process-wide
 * device, host bridge and audio services with recording ones, and TearDown removes them again.
 * Time passes only when a test steps the Director's main loop, by kDt a frame. The input helpers
 * queue an event and then step, so its effects can be checked as soon as they return.
 */
#include "tests/support/EngineFixture.h"

#include <memory>

#include "engine/assets/AnimationCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "engine/store/UserDefault.h"

namespace testing_support {

using engine::Director;

void EngineTest::SetUp() {
    Director::getInstance()->reset();
    Director::getInstance()->setRenderer(nullptr);
    engine::UserDefault::setInstance(engine::UserDefault::createInMemory());
    auto recordingDevice = std::make_unique<engine::RecordingDevice>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty; from then on
    // the service owns the object and the fixture only looks at it.
    device = recordingDevice.get();
    engine::Device::setBackend(std::move(recordingDevice));
    auto recordingBridge = std::make_unique<engine::RecordingHostBridge>();
    bridge = recordingBridge.get();
    engine::HostBridge::set(std::move(recordingBridge));
    auto recordingAudio = std::make_unique<engine::RecordingAudioEngine>();
    audio = recordingAudio.get();
    engine::AudioEngine::set(std::move(recordingAudio));
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::getInstance().seed(1234);
    engine::Log::setCapture(&log_);
}

void EngineTest::TearDown() {
    Director::getInstance()->reset();
    // Frames and animations a test loaded or registered must not make the next test pass or fail.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::AnimationCache::getInstance()->removeAllAnimations();
    // The capture points at a member of this fixture, so it must be detached before the fixture is
    // destroyed.
    engine::Log::setCapture(nullptr);
    engine::Device::setBackend(nullptr);
    engine::HostBridge::set(nullptr);
    engine::AudioEngine::set(nullptr);
    device = nullptr;
    bridge = nullptr;
    audio = nullptr;
}

engine::Scene* EngineTest::runScene(engine::Scene* scene) {
    Director* d = Director::getInstance();
    // The first scene has nothing to replace and has to be started instead.
    if (d->getRunningScene())
        d->replaceScene(scene);
    else
        d->runWithScene(scene);
    step();
    return scene;
}

engine::Scene* EngineTest::runEmptyScene() {
    return runScene(engine::Scene::create());
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i)
        Director::getInstance()->mainLoop(kDt);
}

void EngineTest::stepSeconds(float seconds) {
    // Adding a half rounds to the nearest frame; plain truncation could lose one when the division
    // lands just below a whole number.
    step(static_cast<int>(seconds / kDt + 0.5f));
}

// Takes two frames, one for the press and one for the release.
void EngineTest::tap(float x, float y) {
    touchDown(0, x, y);
    touchUp(0, x, y);
}

void EngineTest::touchDown(int id, float x, float y) {
    Director::getInstance()->queueTouchBegan(id, engine::Vec2(x, y));
    step();
}

void EngineTest::touchMove(int id, float x, float y) {
    Director::getInstance()->queueTouchMoved(id, engine::Vec2(x, y));
    step();
}

void EngineTest::touchUp(int id, float x, float y) {
    Director::getInstance()->queueTouchEnded(id, engine::Vec2(x, y));
    step();
}

void EngineTest::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    touchDown(0, from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps from 0 to 100 the moves go to 25, 50, 75 and 100, so the last one is
        // already at the end point. With 0 steps there are no moves, only press and release.
        engine::Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        touchMove(0, p.x, p.y);
    }
    touchUp(0, to.x, to.y);
}

void EngineTest::pressBack() {
    // Press and release are queued together and handled within one frame.
    Director::getInstance()->queueKey(engine::KeyCode::Back, true);
    Director::getInstance()->queueKey(engine::KeyCode::Back, false);
    step();
}

void EngineTest::drainPool() {
    engine::AutoreleasePool::getInstance().drain();
}

engine::Node* EngineTest::findByName(const std::string& name) {
    return engine::SceneDump::findByName(Director::getInstance()->getRunningScene(), name);
}

engine::Node* EngineTest::findByTag(int tag) {
    return engine::SceneDump::findByTag(Director::getInstance()->getRunningScene(), tag);
}

std::vector<engine::Node*> EngineTest::findByClass(const std::string& className) {
    return engine::SceneDump::findByClass(Director::getInstance()->getRunningScene(), className);
}

// Looks within single lines, so a text that spans two log lines is not found.
bool EngineTest::logContains(const std::string& text) const {
    for (const auto& line : log_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

} // namespace testing_support
