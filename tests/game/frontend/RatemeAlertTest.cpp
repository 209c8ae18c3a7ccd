// The rating prompt: it takes every touch, closes on a release outside it, its rate button opens the store
// page, its click sound obeys the effects switch, and a second close during the fade removes it once.
#include <gtest/gtest.h>

#include "frame/AppManager.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/Button.h"
#include "frontend/RatemeAlert.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace frontend_test {
namespace {

using engine::Vec2;

// Every test starts with a fresh prompt already shown over a layer that counts the touches
// reaching it. heardBehind staying at 0 is therefore the proof that the prompt let nothing
// through.
class RatemeAlertTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        engine::Scene* scene = runEmptyScene();
        // Something under the prompt that would hear any touch that got through.
        behind = engine::Layer::create();
        scene->addChild(behind);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // The comma expression counts the touch and then returns true, so this listener claims
        // whatever it hears.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return ++heardBehind, true; };
        // The priority follows the scene graph, so the prompt drawn in front is offered a touch
        // before this layer is.
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, behind);
        prompt = RatemeAlert::create(MCONSTANTS_TEXT_RATEME);
        prompt->show(scene);
        step();
    }
    engine::Button* button(const char* name) {
        // The cast is unchecked: the name passed in has to belong to a button inside the prompt.
        return static_cast<engine::Button*>(engine::SceneDump::findByName(prompt, name));
    }
    bool promptShown() { return !engine::SceneDump::findByClass(running(), "RatemeAlert").empty(); }
    engine::Layer* behind = nullptr;
    RatemeAlert* prompt = nullptr;
    int heardBehind = 0;
};

TEST_F(RatemeAlertTest, CentredOverEverythingItClosesOnlyOnAReleaseOutsideIt) {
    EXPECT_EQ(prompt->getLocalZOrder(), 100);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    EXPECT_EQ(prompt->getPosition(), Vec2(win.width / 2, win.height / 2));
    // The point is above the centre by 0.35 of the height, while the top edge is at 0.5. On a
    // prompt 200 high that is 70 up, with the edge at 100.
    const Vec2 inside = worldCentre(prompt) + Vec2(0, prompt->getContentSize().height * 0.35f);
    // Begun outside, ended inside: stays.
    touchDown(0, 5, 5);
    touchUp(0, inside.x, inside.y);
    // This is as long as the wait for a real close below, so a fade started by mistake would be
    // over before the check.
    stepSeconds(0.3f);
    EXPECT_TRUE(promptShown());
    EXPECT_EQ(heardBehind, 0);
    // Begun inside, ended outside: closes after its fade.
    touchDown(0, inside.x, inside.y);
    touchUp(0, 5, 5);
    // The release only starts the fade; the prompt leaves the scene when the fade ends.
    EXPECT_TRUE(promptShown());
    stepSeconds(0.3f);
    EXPECT_FALSE(promptShown());
    EXPECT_EQ(heardBehind, 0);
}

TEST_F(RatemeAlertTest, RateButtonOpensTheStorePageAndClickObeysTheEffectsSwitch) {
    tapNode(button("rateme"));
    ASSERT_EQ(bridge->urls.size(), 1u);
    EXPECT_EQ(bridge->urls[0], AppManager::kStorePage);
    EXPECT_EQ(audio->playCount("sound/click_sound.mp3"), 1);
    stepSeconds(0.3f);
    EXPECT_FALSE(promptShown());

    setInt("backeffect", 0);
    // The first prompt has been removed by now, so the effects switch is tried on a new one.
    prompt = RatemeAlert::create(MCONSTANTS_TEXT_RATEME);
    prompt->show(running());
    step();
    tapNode(button("close"));
    // The count runs over the whole test: the 1 is the rate button's click from above, and this
    // tap must not make it 2.
    EXPECT_EQ(audio->playCount("sound/click_sound.mp3"), 1) << "no click with effects off";
}

TEST_F(RatemeAlertTest, SlidingOffAButtonOnlyRestoresItsTintAndTwoClosesRemoveItOnce) {
    engine::Button* rate = button("rateme");
    const Vec2 p = worldCentre(rate);
    touchDown(0, p.x, p.y);
    EXPECT_EQ(rate->getColor(), engine::Color3B(178, 178, 178));
    // The release is 100 above the button's centre, which is off the button, so the tint returns
    // and no page is opened.
    touchUp(0, p.x, p.y + 100);
    EXPECT_EQ(rate->getColor(), engine::Color3B::white());
    EXPECT_TRUE(bridge->urls.empty());

    // The extra reference keeps the prompt alive after the scene drops it; without it the
    // getParent() check at the end could read a freed object.
    engine::RefPtr<RatemeAlert> keep(prompt);
    tapNode(button("close"));
    // The 0.3 s fade has not been waited out yet, so this tap meets a prompt that is already
    // closing.
    tapNode(button("close"));
    stepSeconds(0.3f);
    EXPECT_FALSE(promptShown());
    EXPECT_EQ(prompt->getParent(), nullptr);
}

} // namespace
} // namespace frontend_test
