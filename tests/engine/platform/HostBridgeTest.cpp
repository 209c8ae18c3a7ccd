/*
 * Checks how rewards pass from host threads to the game: deliverReward() may be called on any
 * thread, and the handler runs later, inside step() on the engine thread. Amounts arrive as text
 * or as int, and those outside 1 to 10000 are dropped with a log line. The tests share one handler
 * slot, which is static, so each test that needs a handler sets its own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/HostBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

class HostBridgeTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The handlers capture locals of the test body by reference, and those are gone by now, so
        // the handler is removed before the base teardown.
        engine::HostBridge::setRewardHandler(nullptr);
        EngineTest::TearDown();
    }
};

// Rewards come in on host threads; the handler must see every one, on the engine thread, at a frame.
TEST_F(HostBridgeTest, RewardsFromHostThreadsReachTheHandlerOnTheEngineThread) {
    runEmptyScene();
    const std::thread::id engineThread = std::this_thread::get_id();
    // Plain ints are enough because the handler is expected on this thread only; the host threads
    // never touch them.
    int total = 0, calls = 0;
    bool offThread = false;
    engine::HostBridge::setRewardHandler([&](int amount) {
        total += amount;
        calls++;
        offThread = offThread || std::this_thread::get_id() != engineThread;
    });
    std::vector<std::thread> hosts;
    for (int t = 0; t < 4; ++t)
        hosts.emplace_back([] {
            for (int i = 0; i < 50; ++i)
                engine::HostBridge::deliverReward(2);
        });
    // Joining first makes all 4 x 50 deliveries complete, so a single step() must hand over 200
    // calls of 2, or 400 in total.
    for (auto& h : hosts)
        h.join();
    EXPECT_EQ(calls, 0) << "nothing runs before the next frame";
    step();
    EXPECT_EQ(calls, 200);
    EXPECT_EQ(total, 400);
    EXPECT_FALSE(offThread);
}

// The same while the engine keeps stepping frames: no reward is lost or applied twice.
TEST_F(HostBridgeTest, RewardsDeliveredWhileFramesRunArriveExactlyOnce) {
    runEmptyScene();
    int total = 0, calls = 0;
    engine::HostBridge::setRewardHandler([&](int amount) {
        total += amount;
        calls++;
    });
    std::atomic<bool> done{false};
    std::thread host([&] {
        for (int i = 0; i < 300; ++i)
            engine::HostBridge::deliverReward(std::string("3"));
        done = true;
    });
    while (!done)
        step();
    host.join();
    // The host can deliver its last rewards after the loop's final step() has begun, so one more
    // frame collects them.
    step();
    EXPECT_EQ(calls, 300);
    EXPECT_EQ(total, 900);
}

TEST_F(HostBridgeTest, OnlyPlainDigitsInRangeAreAmounts) {
    struct Case {
        const char* text;
        std::optional<int> amount;
    };
    // Leading zeros are accepted, while signs, spaces and trailing characters are not. 2147483648
    // is one more than a 32-bit int holds, so it must not wrap into range.
    const Case cases[] = {
        {"1", 1},
        {"25", 25},
        {"007", 7},
        {"10000", 10000},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5x", std::nullopt},
        {"abc", std::nullopt},
        {"10001", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"1e3", std::nullopt},
        {"3.5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::HostBridge::parseRewardAmount(c.text), c.amount) << "\"" << c.text << "\"";
}

TEST_F(HostBridgeTest, RefusedAmountsAreLoggedAndNeverReachTheHandler) {
    runEmptyScene();
    std::vector<int> seen;
    engine::HostBridge::setRewardHandler([&](int amount) { seen.push_back(amount); });
    for (const char* bad : {"-3", "999999999999", "ten", "", "0"})
        engine::HostBridge::deliverReward(std::string(bad));
    // The int overload is held to the same range and logs its refusal in the same form as text.
    engine::HostBridge::deliverReward(-7);
    engine::HostBridge::deliverReward(std::string("12"));
    step();
    EXPECT_EQ(seen, std::vector<int>{12});
    EXPECT_TRUE(logContains("reward \"-3\" refused"));
    EXPECT_TRUE(logContains("reward \"ten\" refused"));
    EXPECT_TRUE(logContains("reward \"999999999999\" refused"));
    EXPECT_TRUE(logContains("reward \"-7\" refused"));
}

} // namespace
