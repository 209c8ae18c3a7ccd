/*
 * Rewards arrive as text on a host thread, wait there untouched, and are credited to a save slot
 * when the engine thread runs its next frame. The tests follow that path: `rewardFromHostThread`
 * delivers, `step` applies, and the stored gems and the count of change events show the result. A
 * reward belongs to the slot that was active when the video was asked for, or waits for the first
 * slot started if there was none. Outgoing calls are checked on the fixture's recording bridge.
 */
#include <atomic>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/platform/HostBridge.h"
#include "engine/store/UserDefault.h"
#include "frame/AdBridge.h"
#include "frame/AppManager.h"
#include "frame/GameManager.h"
#include "frame/SaveSlot.h"
#include "frame/SlotKeys.h"
#include "frame/StoredCounts.h"
#include "tests/game/support/GameTest.h"

namespace {

class AdBridgeTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The bridge is shared by the whole process, so a slot or pending gems left by an earlier
        // test must be cleared before the handler is installed.
        AdBridge::shared()->reset();
        AppManager::installRewardHandler();
        runEmptyScene();
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            AdBridge::kGemsChangedEvent, [this](engine::EventCustom*) { gemsChanged++; });
    }
    void TearDown() override {
        // The handler goes first, so no reward can reach the bridge once it has been reset.
        engine::HostBridge::setRewardHandler(nullptr);
        AdBridge::shared()->reset();
        GameTest::TearDown();
    }
    int gems(int slot) { return engine::UserDefault::getInstance()->getIntegerForKey(SlotKeys(slot).gem(), 0); }
    void setGems(int slot, int value) {
        engine::UserDefault::getInstance()->setIntegerForKey(SlotKeys(slot).gem(), value);
    }
    // The host answers on a thread of its own.
    static void rewardFromHostThread(const std::string& text) {
        // The join means delivery is over when this returns, so the next `step` is sure to find
        // the reward. The text is captured by value, giving the thread its own copy.
        std::thread host([text] { engine::HostBridge::deliverReward(text); });
        host.join();
    }

    int gemsChanged = 0;
};

TEST_F(AdBridgeTest, RewardGoesOnceToTheSlotThatAskedEvenAfterASlotChange) {
    setGems(2, 40);
    setGems(3, 7);
    GameManager::getInstance()->setInstance(2);
    AdBridge::shared()->playRewardedVideo(0);
    EXPECT_EQ(bridge->rewardedVideos, 1);
    // The slot changes between request and reward. The 25 gems must still go to slot 2, 40 + 25 =
    // 65, while slot 3 keeps its 7.
    GameManager::getInstance()->setInstance(3);

    rewardFromHostThread("25");
    EXPECT_EQ(gems(2), 40) << "nothing is applied off the engine thread";
    EXPECT_EQ(gemsChanged, 0);
    step();
    EXPECT_EQ(gems(2), 65);
    EXPECT_EQ(gems(3), 7);
    EXPECT_EQ(gemsChanged, 1);
    step(3);
    EXPECT_EQ(gems(2), 65) << "applied once";
}

TEST_F(AdBridgeTest, BadAmountsChangeNoGemsAndSendNoEvent) {
    setGems(1, 10);
    GameManager::getInstance()->setInstance(1);
    AdBridge::shared()->playRewardedVideo(0);
    // 4294967306 is 2^32 + 10 and would turn into a believable 10 if cut to 32 bits. "12abc"
    // starts with a valid number, so the whole text has to be checked, and "0" must not send an
    // event.
    for (const char* bad : {"-50", "4294967306", "lots", "12abc", "0"})
        rewardFromHostThread(bad);
    step();
    EXPECT_EQ(gems(1), 10);
    EXPECT_EQ(gemsChanged, 0);
    EXPECT_TRUE(logContains("reward \"-50\" refused"));
    EXPECT_TRUE(logContains("reward \"4294967306\" refused"));
}

TEST_F(AdBridgeTest, RewardWithNoSlotWaitsForTheFirstSlotStarted) {
    rewardFromHostThread("5");
    step();
    EXPECT_EQ(AdBridge::shared()->getPendingGems(), 5);
    EXPECT_EQ(gemsChanged, 0);
    SaveSlot::start(1); // a new slot: its 20 starting gems, then the waiting reward
    EXPECT_EQ(gems(1), SaveSlot::kStartingGems + 5);
    EXPECT_EQ(AdBridge::shared()->getPendingGems(), 0);
    EXPECT_EQ(gemsChanged, 1);
}

TEST_F(AdBridgeTest, BalanceNeverOutgrowsTheCap) {
    setGems(1, StoredCounts::kMaxGems - 3);
    GameManager::getInstance()->setInstance(1);
    AdBridge::shared()->playRewardedVideo(0);
    rewardFromHostThread("10000");
    step();
    EXPECT_EQ(gems(1), StoredCounts::kMaxGems);
}

// A host thread keeps delivering while the engine runs frames that also write the same gem key.
TEST_F(AdBridgeTest, RewardsDuringRunningFramesAreAllCredited) {
    setGems(1, 0);
    GameManager::getInstance()->setInstance(1);
    AdBridge::shared()->playRewardedVideo(0);
    std::atomic<bool> done{false};
    std::thread host([&] {
        for (int i = 0; i < 200; ++i)
            engine::HostBridge::deliverReward(std::string("2"));
        done = true;
    });
    int spent = 0;
    while (!done) {
        // The engine thread spends a gem now and then, as the shop would.
        if (gems(1) > 0) {
            // This read and write are two steps. A reward credited on the host thread between them
            // would be overwritten and lost, which the sum at the end would reveal.
            setGems(1, gems(1) - 1);
            spent++;
        }
        step();
    }
    host.join();
    // Rewards delivered after the loop's last frame are still waiting, so one more frame is needed
    // to credit them.
    step();
    // 200 rewards of 2 make 400 gems, either still in the slot or counted as spent. The event
    // count is 200 because each reward sends its own, even when several are applied in one frame.
    EXPECT_EQ(gems(1) + spent, 400);
    EXPECT_EQ(gemsChanged, 200);
}

TEST_F(AdBridgeTest, OutgoingCallsReachTheHost) {
    AdBridge::shared()->showInterstitialAd();
    AppManager::shared()->rateMe();
    EXPECT_EQ(bridge->interstitials, 1);
    // Stops the test here if no page was opened, since the next line reads the first entry.
    ASSERT_EQ(bridge->urls.size(), 1u);
    EXPECT_EQ(bridge->urls[0], AppManager::kStorePage);
}

} // namespace
