#pragma once
// Requests to the host application (advertisements, rewarded video, opening a URL) and the reward that
// comes back. The reward may arrive on any thread: deliverReward posts it to the engine thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HostBridge {
public:
    virtual ~HostBridge() = default;
    virtual void showInterstitialAd() = 0;
    virtual void playRewardedVideo() = 0;
    virtual void openUrl(const std::string& url) = 0;

    static HostBridge& get();
    static void set(std::unique_ptr<HostBridge> bridge);
    // The game's handler of a reward amount; runs on the engine thread.
    static void setRewardHandler(std::function<void(int)> handler);
    // Called by the host from any thread.
    static void deliverReward(int amount);
};

// Desktop: logs the requests.
class LoggingHostBridge : public HostBridge {
public:
    void showInterstitialAd() override;
    void playRewardedVideo() override;
    void openUrl(const std::string& url) override;
};

class RecordingHostBridge : public HostBridge {
public:
    void showInterstitialAd() override { interstitials++; }
    void playRewardedVideo() override { rewardedVideos++; }
    void openUrl(const std::string& url) override { urls.push_back(url); }
    int interstitials = 0;
    int rewardedVideos = 0;
    std::vector<std::string> urls;
};

} // namespace engine
