#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/platform/HostBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

class HostBridgeTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        engine::HostBridge::setRewardHandler(nullptr);
        EngineTest::TearDown();
    }
};

// Rewards come in on host threads; the handler must see every one, on the engine thread, at a frame.
TEST_F(HostBridgeTest, RewardsFromHostThreadsReachTheHandlerOnTheEngineThread) {
    runEmptyScene();
    const std::thread::id engineThread = std::this_thread::get_id();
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
    for (auto& h : hosts)
        h.join();
    EXPECT_EQ(calls, 0) << "nothing runs before the next frame";
    step();
    EXPECT_EQ(calls, 200);
    EXPECT_EQ(total, 400);
    EXPECT_FALSE(offThread);
}

} // namespace
