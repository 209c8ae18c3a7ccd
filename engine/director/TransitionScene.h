#pragma once
// Base of scene transitions: holds the incoming and outgoing scenes and a duration. At its start the
// outgoing scene gets its exit-transition hook and is paused, the incoming scene enters the stage, and
// touch dispatch is switched off until finish(). finish() makes the incoming scene the running one (at
// the frame's scene-change point), which then gets onEnterTransitionDidFinish; the outgoing scene leaves
// the stage and is cleaned up unless it is still on the scene stack (a pushed transition).
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* incoming);

    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    // Ends the transition.
    void finish();
    void hideOutShowIn();
    void addDumpFields(std::vector<std::pair<std::string, std::string>>& fields) const override;

protected:
    TransitionScene() = default;
    virtual bool initWithDuration(float duration, Scene* incoming);
    // Draw the incoming scene above the outgoing one (true) or below it.
    bool inSceneOnTop_ = true;

private:
    static void pauseTree(Node* node);

    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    float duration_ = 0;
    bool finished_ = false;
};

} // namespace engine
