/*
 * Prepares a test so that front-end screens can be built as in the game, and finds and touches
 * their nodes. Set-up runs the base fixture first, then points the asset root at the generated
 * art, and only then loads sheets, since they are looked up under that root. Touch helpers turn a
 * node's middle into world coordinates, so a tap lands where the node is drawn.
 */
#include "tests/game/frontend/FrontEndFixture.h"

#include "app/LoadingScene.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/MyAnimation.h"

namespace frontend_test {

void FrontEndTest::SetUp() {
    GameTest::SetUp();
    savedRoot_ = engine::FileUtils::getInstance()->getAssetRoot();
    engine::FileUtils::getInstance()->setAssetRoot(std::string(OSTRAKAL_BINARY_DIR) + "/assets");
    auto* frames = engine::SpriteFrameCache::getInstance();
    // Every sheet of the loading scene (loaded once for the whole test binary), and the flag animations.
    for (const char* sheet : LoadingScene::kSheets)
        if (!frames->isSheetLoaded(sheet)) frames->addSpriteFramesWithFile(sheet);
    MyAnimation::getInstance()->init_others();
    GameManager::getInstance()->setInstance(1);
}

// Undoes the set-up in reverse: the scenes go first, then the saved asset root returns, and the
// base fixture finishes last.
void FrontEndTest::TearDown() {
    engine::Director::getInstance()->reset();
    engine::FileUtils::getInstance()->setAssetRoot(savedRoot_);
    GameTest::TearDown();
}

void FrontEndTest::setInt(const std::string& key, int value) {
    engine::UserDefault::getInstance()->setIntegerForKey(key, value);
}

int FrontEndTest::getInt(const std::string& key, int fallback) {
    return engine::UserDefault::getInstance()->getIntegerForKey(key, fallback);
}

engine::Vec2 FrontEndTest::worldCentre(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void FrontEndTest::tapNode(const engine::Node* node) {
    const engine::Vec2 p = worldCentre(node);
    tap(p.x, p.y);
}

// For a duration of 2.0 s this steps 1.33 + 1.0 + 0.1, about 2.43 s, the last tenth being a
// margin.
void FrontEndTest::passTransition(float duration) {
    stepSeconds(duration * 2 / 3 + 1.0f + 0.1f);
}

engine::Node* FrontEndTest::findUnder(engine::Node* root, const std::string& className) {
    auto found = engine::SceneDump::findByClass(root, className);
    return found.empty() ? nullptr : found.front();
}

engine::Node* FrontEndTest::running() const {
    return engine::Director::getInstance()->getRunningScene();
}

} // namespace frontend_test
