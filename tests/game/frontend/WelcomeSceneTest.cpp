// The title screen: the logo sequence and the chains' timing, the save-slot board opened and closed by the
// start chain, the close item and the back key, the sound toggles, and the store and privacy links.
#include <gtest/gtest.h>

#include "frame/AppManager.h"

#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "engine/ui/MenuItemSprite.h"
#include "frontend/WelcomeScene.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace frontend_test {
namespace {

using engine::Vec2;

// Time moves only when a test steps it, so a test that needs the chains in place has to play the
// intro out first with waitForChains().
class WelcomeSceneTest : public FrontEndTest {
protected:
    WelcomeScene* openTitle() {
        engine::Scene* scene = runScene(WelcomeScene::createScene());
        // The title is expected as the scene's first child; the checked cast gives null if
        // something else is there.
        title = dynamic_cast<WelcomeScene*>(scene->getChildren().at(0));
        return title;
    }
    // The logo sequence (0.7 s) and the chains' drop (0.3 s, the rate chain 0.3 s later).
    void waitForChains() { stepSeconds(1.4f); }
    // A touch in the start chain's active links (above its lower 30 points).
    void tapStartChain() {
        engine::Sprite* chain = title->getStartButton();
        // 40 is above the dead lower 30 points, and half the width keeps the touch on the links.
        const Vec2 p = chain->convertToWorldSpace(Vec2(chain->getContentSize().width / 2, 40));
        tap(p.x, p.y);
    }
    WelcomeScene* title = nullptr;
};

TEST_F(WelcomeSceneTest, LogoZoomsThenTheChainsDropInOneAfterTheOther) {
    openTitle();
    const Vec2 logo = title->getLogoPosition();
    EXPECT_FLOAT_EQ(title->getLogo()->getScale(), 0.2f);
    EXPECT_FALSE(title->getStartButton()->isVisible());
    EXPECT_FALSE(title->getRateButton()->isVisible());
    EXPECT_EQ(title->getStartButton()->getPosition(), logo) << "the start chain waits behind the logo";

    // The zoom has two parts: 0.5 s from 0.2 up to 1.5, then 0.2 s back to 1.0. The tolerance of
    // 0.05 allows for frames that do not end exactly on those times.
    stepSeconds(0.5f);
    EXPECT_NEAR(title->getLogo()->getScale(), 1.5f, 0.05f);
    stepSeconds(0.2f);
    EXPECT_NEAR(title->getLogo()->getScale(), 1.0f, 0.05f);
    // Two more frames let what follows the zoom begin: the start chain and the shine appear.
    step(2);
    EXPECT_TRUE(title->getStartButton()->isVisible());
    EXPECT_NE(findByName("logoShine"), nullptr);
    EXPECT_FALSE(title->getRateButton()->isVisible()) << "the rate chain follows 0.3 s later";
    // The drop takes 0.3 s; the extra 0.05 s lets it finish, so the position can be compared
    // exactly.
    stepSeconds(0.35f);
    EXPECT_EQ(title->getStartButton()->getPosition(), logo - Vec2(0, 180));
    EXPECT_TRUE(title->getRateButton()->isVisible());
    stepSeconds(0.35f);
    // The rate chain ends 360 below the logo, twice as far down as the start chain.
    EXPECT_EQ(title->getRateButton()->getPosition(), logo - Vec2(0, 360));
}

TEST_F(WelcomeSceneTest, StartChainOpensTheBoardAndTheCloseItemShutsItAgain) {
    openTitle();
    waitForChains();
    const Vec2 boardShown = title->getSaveBoardPosition();
    // Until it is opened, the board waits 500 below its shown place.
    EXPECT_EQ(title->getSaveBoard()->getPosition(), boardShown - Vec2(0, 500));

    tapStartChain();
    EXPECT_FALSE(title->getStartButton()->isVisible());
    EXPECT_FALSE(title->getRateButton()->isVisible());
    stepSeconds(0.35f);
    EXPECT_EQ(title->getSaveBoard()->getPosition(), boardShown);
    EXPECT_EQ(title->getCloseItem()->getPosition(), title->getCloseItemPosition());

    // Two quick closes take the board down 1000 (the second while it slides); the next opening is absolute.
    tapNode(title->getCloseItem());
    // The callback is called directly, so the second close does not depend on where the moving
    // item is. It has to work with a null sender.
    title->savemenuCloseCallback(nullptr);
    stepSeconds(0.5f);
    // Each close moves the board 500 down from wherever it is heading, so two make 1000. Opening
    // goes to a fixed place instead, which is why the extra distance does no harm below.
    EXPECT_EQ(title->getSaveBoard()->getPosition(), boardShown - Vec2(0, 1000));
    EXPECT_TRUE(title->getStartButton()->isVisible());
    stepSeconds(0.5f);
    tapStartChain();
    stepSeconds(0.35f);
    EXPECT_EQ(title->getSaveBoard()->getPosition(), boardShown);
}

TEST_F(WelcomeSceneTest, StartChainAnswersOnlyInItsLowerLinks) {
    openTitle();
    waitForChains();
    engine::Sprite* chain = title->getStartButton();
    const engine::Size size = chain->getContentSize();
    // One point is too low (10, under the limit of 30), one too far to the left (x 20) and one too
    // high (50 above a third of the height).
    const Vec2 dead[] = {Vec2(size.width / 2, 10), Vec2(20, 40), Vec2(size.width / 2, size.height / 3 + 50)};
    for (const Vec2& local : dead) {
        const Vec2 p = chain->convertToWorldSpace(local);
        tap(p.x, p.y);
        EXPECT_TRUE(chain->isVisible()) << local.x << "," << local.y;
    }
    // A touch on a dead part must be silent too; the single click counted at the end belongs to
    // the working tap.
    EXPECT_EQ(audio->playCount("sound/Sound_GUIButtonCommon.wav"), 0);
    tapStartChain();
    EXPECT_FALSE(chain->isVisible());
    EXPECT_EQ(audio->playCount("sound/Sound_GUIButtonCommon.wav"), 1);
}

TEST_F(WelcomeSceneTest, BackKeyClosesTheBoardUnlessTheStartChainShowsThenQuits) {
    openTitle();
    // During the intro the chain is hidden: the board-closing branch runs and the chain shows at once.
    pressBack();
    EXPECT_TRUE(title->getStartButton()->isVisible());
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
    stepSeconds(1.5f);
    // The board was already 500 below its place when the back key closed it, so it ends 1000
    // below. The intro still runs to its end and leaves the start chain where it belongs.
    EXPECT_EQ(title->getSaveBoard()->getPosition(), title->getSaveBoardPosition() - Vec2(0, 1000));
    EXPECT_EQ(title->getStartButton()->getPosition(), title->getLogoPosition() - Vec2(0, 180));

    tapStartChain();
    stepSeconds(0.35f);
    pressBack();
    EXPECT_TRUE(title->getStartButton()->isVisible()) << "the board closes";
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());

    // This unsaved change makes the settings dirty, so the isDirty() check below can pass only if
    // quitting has written them.
    engine::UserDefault::getInstance()->setIntegerForKey("pending", 1);
    // The start chain is visible now, so this press quits where the earlier ones closed the board.
    pressBack();
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
    EXPECT_FALSE(engine::UserDefault::getInstance()->isDirty()) << "settings written before quitting";
    ASSERT_FALSE(audio->calls.empty());
    EXPECT_EQ(audio->calls.back(), "end");
}

TEST_F(WelcomeSceneTest, TogglesSwitchWhenTouchedAndShowTheirStateWhenReleased) {
    openTitle();
    // The theme has to be the very first sound call, made while the title opens.
    EXPECT_EQ(audio->calls.front(), "play sound/savage_music_theme.wav");
    auto* music = static_cast<engine::Sprite*>(findByName("musicToggle"));
    auto* effects = static_cast<engine::Sprite*>(findByName("effectsToggle"));
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(music->getFrameName(), "options_overlay_buttons_0001.png");

    const Vec2 m = worldCentre(music);
    touchDown(0, m.x, m.y);
    EXPECT_EQ(getInt("backmusic", 1), 0) << "switched as the touch begins";
    EXPECT_FLOAT_EQ(music->getScale(), 1.1f);
    // The setting is already 0, but the picture keeps the old state while the finger is down and
    // changes on release.
    EXPECT_EQ(music->getFrameName(), "options_overlay_buttons_0001.png");
    touchUp(0, m.x + 300, m.y); // slid off: still switched
    EXPECT_EQ(music->getFrameName(), "options_overlay_buttons_0002.png");
    // Switching the music off pauses the theme, so switching it on again can resume it.
    EXPECT_EQ(audio->calls.back(), "pause");
    tapNode(music);
    EXPECT_EQ(getInt("backmusic", 1), 1);
    EXPECT_EQ(audio->calls.back(), "resume");

    tapNode(effects);
    EXPECT_EQ(getInt("backeffect", 1), 0);
    EXPECT_EQ(effects->getFrameName(), "options_overlay_buttons_0004.png");
    // The music toggle was touched twice while effects were still on, so the 0 is not just the
    // result of switching them off.
    EXPECT_EQ(audio->playCount("sound/Sound_GUIButtonCommon.wav"), 0) << "toggles make no click";
}

TEST_F(WelcomeSceneTest, RateChainOpensTheStorePageAndThePrivacyButtonItsPage) {
    openTitle();
    waitForChains();
    engine::Sprite* rate = title->getRateButton();
    const Vec2 p = rate->convertToWorldSpace(Vec2(rate->getContentSize().width / 2, 40));
    tap(p.x, p.y);
    ASSERT_EQ(bridge->urls.size(), 1u);
    EXPECT_EQ(bridge->urls[0], AppManager::kStorePage);

    auto* privacy = static_cast<engine::Sprite*>(findByName("privacyButton"));
    ASSERT_NE(privacy, nullptr);
    // Called as the release handler would be: the button itself lies below the screen's edge on our art.
    const Vec2 at = worldCentre(privacy);
    touchDown(0, at.x, at.y);
    // The button grows from 0.25 to 0.27 while pressed and returns on release.
    EXPECT_FLOAT_EQ(privacy->getScaleX(), 0.27f);
    touchUp(0, at.x, at.y);
    EXPECT_FLOAT_EQ(privacy->getScaleX(), 0.25f);
    // The privacy page goes out through the device, while the store page above went through the
    // bridge.
    ASSERT_EQ(device->urls.size(), 1u);
    EXPECT_EQ(device->urls[0], WelcomeScene::kPrivacyUrl);
}

TEST_F(WelcomeSceneTest, AWideFrameMovesTheMusicToggleAndThePrivacyButton) {
    struct Case {
        float frameWidth;
        float musicOffset, privacyInset;
    };
    // At a height of 640, 16:9 is about 1137.8 wide. 1138 is just over it and gets the wide
    // layout; 1137 is just under and keeps the same offsets as 960.
    const Case cases[] = {{1138, 40, 100}, {1137, 10, 80}, {960, 10, 80}};
    for (const Case& c : cases) {
        engine::RenderView* view = engine::RenderView::createWithRect("test", engine::Rect(0, 0, c.frameWidth, 640));
        view->setFrameSize(c.frameWidth, 640);
        // The view has to be set before the title opens, since the positions are chosen from its
        // frame then.
        engine::Director::getInstance()->setRenderView(view);
        openTitle();
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        auto* music = findByName("musicToggle");
        // The offset is counted from half the toggle's own width, so the check holds for any
        // picture size.
        EXPECT_FLOAT_EQ(music->getPositionX(), music->getContentSize().width / 2 + c.musicOffset) << c.frameWidth;
        EXPECT_FLOAT_EQ(findByName("privacyButton")->getPositionX(), win.width - c.privacyInset) << c.frameWidth;
        // The view is taken off after each case so that neither the next case nor a later test
        // inherits this frame.
        engine::Director::getInstance()->setRenderView(nullptr);
    }
}

} // namespace
} // namespace frontend_test
