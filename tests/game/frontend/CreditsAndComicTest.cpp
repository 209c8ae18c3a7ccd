// The two screens nothing opens yet: the credits page returns to the title, and the comic's continue
// buttons arrive late, turn the page once and then lead nowhere.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "frontend/BeginAnimation.h"
#include "frontend/Information.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace frontend_test {
namespace {

using engine::Vec2;

TEST_F(FrontEndTest, CreditsBackButtonShowsItsPressedLookThenReturnsToTheTitle) {
    runScene(Information::createScene());
    auto* back = static_cast<engine::MenuItemSprite*>(findByName("backItem"));
    ASSERT_NE(back, nullptr);
    // The point is taken once, so that press and release land on the same spot.
    const Vec2 p = worldCentre(back);
    touchDown(0, p.x, p.y);
    EXPECT_TRUE(back->getSelectedImage()->isVisible());
    // The key is pressed while the finger is still down. It must neither leave the page nor cancel
    // the press, since the release below still has to count as a tap.
    pressBack();
    EXPECT_NE(findUnder(running(), "Information"), nullptr) << "the back key does nothing here";
    touchUp(0, p.x, p.y);
    step();
    EXPECT_NE(findUnder(running(), "WelcomeScene"), nullptr);
}

TEST_F(FrontEndTest, ComicButtonsArriveLateTurnThePageOnceThenLeadNowhere) {
    runScene(BeginAnimation::createScene());
    auto* comic = static_cast<BeginAnimation*>(findUnder(running(), "BeginAnimation"));
    ASSERT_NE(comic, nullptr);
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    engine::Node* first = findByName("continueButton");
    ASSERT_NE(first, nullptr);
    // The button waits beyond the left edge and slides in. The early tap at its later place must
    // therefore hit nothing, and after 2.1 seconds it stands exactly there.
    EXPECT_FLOAT_EQ(first->getPositionX(), -200);
    // Where the button will stand: nothing there yet.
    tap(0.75f * size.width, 0.13f * size.height);
    EXPECT_NE(findByName("continueButton"), nullptr);
    stepSeconds(2.1f);
    EXPECT_EQ(first->getPosition(), Vec2(0.75f * size.width, 0.13f * size.height));
    tapNode(first);
    step();
    // Turning the page removes the first button, so it cannot be tapped a second time.
    EXPECT_EQ(findByName("continueButton"), nullptr) << "the first page is left once";
    engine::Node* second = findByName("continueButton2");
    ASSERT_NE(second, nullptr);
    // The second button comes from below the screen instead and needs its own wait before it can
    // be tapped.
    EXPECT_FLOAT_EQ(second->getPositionY(), -300);
    stepSeconds(1.6f);
    tapNode(second);
    tapNode(second);
    // Both taps are counted, so the button stays live after the first, and the comic is still the
    // running scene.
    EXPECT_EQ(comic->getBackToGameCalls(), 2);
    EXPECT_NE(findUnder(running(), "BeginAnimation"), nullptr);
}

} // namespace
} // namespace frontend_test
