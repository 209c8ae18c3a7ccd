#pragma once
// Boots the engine headless for a test: fresh director state, in-memory settings, recording device,
// host bridge and (when present) audio, a seeded random source and a fixed 1/60 s step.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Geometry.h"
#include "engine/platform/Device.h"
#include "engine/platform/HostBridge.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Makes `scene` the running scene (through one frame) and returns it.
    engine::Scene* runScene(engine::Scene* scene);
    // A fresh empty scene made the running one.
    engine::Scene* runEmptyScene();
    void step(int frames = 1);
    void stepSeconds(float seconds);
    // Touch 0 down this frame and up the next (two frames).
    void tap(float x, float y);
    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    // A drag of touch 0 in `steps` moves, one frame each, then release.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 5);
    void pressBack();
    // Releases autoreleased objects now (a frame does it too).
    void drainPool();

    engine::Node* findByName(const std::string& name);
    engine::Node* findByTag(int tag);
    std::vector<engine::Node*> findByClass(const std::string& className);

    const std::vector<std::string>& capturedLog() const { return log_; }
    bool logContains(const std::string& text) const;

    engine::RecordingDevice* device = nullptr;
    engine::RecordingHostBridge* bridge = nullptr;
    // What the game played; tests may install their own recorder instead.
    engine::RecordingAudioEngine* audio = nullptr;

private:
    std::vector<std::string> log_;
};

} // namespace testing_support
