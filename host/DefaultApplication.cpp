#include <memory>

#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "host/HostMain.h"

namespace host {

namespace {
// Stands in for the game until the game's own application exists: one empty scene.
class PlaceholderApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto* director = engine::Director::getInstance();
        if (!director->getRenderView()) {
            auto* view = engine::RenderView::createWithRect("Ostrakal", engine::Rect(0, 0, 960, 640), 1.0f);
            view->setFrameSize(1138, 640);
            view->setDesignResolutionSize(1200, 640, engine::ResolutionPolicy::ShowAll);
            director->setRenderView(view);
        }
        auto* scene = engine::Scene::create();
        scene->setName("placeholder");
        scene->addChild(engine::Layer::create());
        director->runWithScene(scene);
        return true;
    }
};
} // namespace

std::unique_ptr<engine::Application> createApplication(const Options&) {
    return std::make_unique<PlaceholderApplication>();
}

} // namespace host
