#pragma once
// The host's link and reward relay: opens URLs (the store page for the rating prompt) and passes the
// rewarded-video reward on to the ad bridge.
#include <string>

class AppManager {
public:
    static constexpr const char* kStorePage = "market://details?id=net.ostrakal.game";

    static AppManager* shared();

    void openUrl(const std::string& url);
    void rateMe();
    // Engine thread: the reward as the host bridge delivers it, already checked.
    void giveVideoReward(int amount);
    // Makes the host bridge hand every checked reward to giveVideoReward (once, at start-up).
    static void installRewardHandler();

private:
    AppManager() = default;
};
