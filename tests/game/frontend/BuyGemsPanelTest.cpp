// The gem panel over the map menu: opened by "+", modal, the video card asking the host for a rewarded
// video for the slot in play, the reward credited to that slot and shown by the menu, and the close button
// hiding the panel once.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "frame/AdBridge.h"
#include "frame/AppManager.h"
#include "frame/GameManager.h"
#include "frontend/BuyGemsButton.h"
#include "frontend/BuyGemsPanel.h"
#include "frontend/GameView.h"
#include "frontend/GameViewMenu.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace frontend_test {
namespace {

// Runs the real map menu and panel against a recorded host, with the reward handler installed as
// the game would have it.
class BuyGemsPanelTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        // The bridge is shared between tests, so it is reset before and after each one. Otherwise
        // a request left by one test could show up in the next.
        AdBridge::shared()->reset();
        AppManager::installRewardHandler();
    }
    void TearDown() override {
        // Without this, a reward delivered in a later test would still reach the game's handler.
        engine::HostBridge::setRewardHandler(nullptr);
        AdBridge::shared()->reset();
        FrontEndTest::TearDown();
    }
    const SlotKeys& keys() const { return GameManager::getInstance()->keys(); }
    // Opens the map menu, gives it half a second to settle, then taps "+". The result is null if
    // no panel appeared, so callers assert it before use. The menu is kept in the fixture for the
    // label checks.
    BuyGemsPanel* openPanel() {
        engine::Scene* scene = runScene(GameView::createScene());
        stepSeconds(0.5f);
        menu = static_cast<GameViewMenu*>(findUnder(scene, "GameViewMenu"));
        tapNode(findByName("addGems"));
        stepSeconds(0.3f); // slid in
        return static_cast<BuyGemsPanel*>(findUnder(scene, "BuyGemsPanel"));
    }
    GameViewMenu* menu = nullptr;
};

TEST_F(BuyGemsPanelTest, TheVideoCardAsksTheHostAndTheRewardReachesTheSlotAndTheMenu) {
    setInt(keys().gem(), 20);
    BuyGemsPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), menu);
    EXPECT_EQ(panel->getLocalZOrder(), 1000);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 0);
    auto* watch = static_cast<engine::Button*>(findByName("pack0"));
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(static_cast<engine::Label*>(findByName("captionLabel"))->getString(), "Watch Ads");
    tapNode(watch);
    EXPECT_EQ(bridge->rewardedVideos, 1);
    EXPECT_EQ(AdBridge::shared()->getRequestSlot(), 1);
    EXPECT_EQ(menu->getGemsLabel()->getString(), "20") << "nothing credited yet";

    // The host delivers the amount as text. The slot's stored 20 gems become 30, and the label
    // follows within two frames.
    engine::HostBridge::deliverReward(std::string("10"));
    step(2);
    EXPECT_EQ(getInt(keys().gem()), 30);
    EXPECT_EQ(menu->getGemsLabel()->getString(), "30");
    EXPECT_NE(findUnder(running(), "BuyGemsPanel"), nullptr) << "the panel stays open";
}

TEST_F(BuyGemsPanelTest, ThePanelSwallowsTouchesForTheMapAndClosesOnce) {
    BuyGemsPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    tapNode(findByName("heroItem"));
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackDepth(), 1u) << "the map menu below hears nothing";
    auto* close = static_cast<engine::Button*>(findByName("close"));
    tapNode(close);
    EXPECT_TRUE(panel->isHiding());
    // The first tap disables the button, so the second, made while the panel is still leaving,
    // cannot start another hide.
    EXPECT_FALSE(close->isEnabled());
    tapNode(close);
    stepSeconds(0.5f);
    EXPECT_EQ(findUnder(running(), "BuyGemsPanel"), nullptr);
}

} // namespace
} // namespace frontend_test
