#pragma once
// Requests to the host application (advertisements, rewarded video, opening a URL) and the reward that
// comes back. The reward may arrive on any thread: the host thread only hands it to the director's post
// queue; the amount is checked and given to the game's handler on the engine thread, at the next frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class HostBridge {
public:
    // The largest amount one reward may carry; anything above is refused.
    static constexpr int kMaxRewardAmount = 10000;

    virtual ~HostBridge() = default;
    virtual void showInterstitialAd() = 0;
    virtual void playRewardedVideo() = 0;
    virtual void openUrl(const std::string& url) = 0;

    static HostBridge& get();
    static void set(std::unique_ptr<HostBridge> bridge);
    // The game's handler of a checked reward amount; runs on the engine thread.
    static void setRewardHandler(std::function<void(int)> handler);
    // Called by the host from any thread with the reward as decimal text (as the host sends it) or as a
    // number. Amounts outside 1..kMaxRewardAmount, and texts that are not plain digits, are logged and
    // ignored on the engine thread.
    static void deliverReward(std::string text);
    static void deliverReward(int amount);
    // Digits only (no sign, no blanks), value 1..kMaxRewardAmount; anything else gives nothing.
    static std::optional<int> parseRewardAmount(const std::string& text);
};

// Desktop: logs every request (opening a URL goes through the device).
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
