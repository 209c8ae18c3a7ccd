#include "engine/platform/HostBridge.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Device.h"

namespace engine {

namespace {
std::unique_ptr<HostBridge>& current() {
    static std::unique_ptr<HostBridge> bridge = std::make_unique<LoggingHostBridge>();
    return bridge;
}
std::function<void(int)>& rewardHandler() {
    static std::function<void(int)> handler;
    return handler;
}
} // namespace

HostBridge& HostBridge::get() {
    return *current();
}
void HostBridge::set(std::unique_ptr<HostBridge> b) {
    current() = b ? std::move(b) : std::make_unique<LoggingHostBridge>();
}
void HostBridge::setRewardHandler(std::function<void(int)> handler) {
    rewardHandler() = std::move(handler);
}

void HostBridge::deliverReward(int amount) {
    Director::getInstance()->post([amount] {
        if (rewardHandler())
            rewardHandler()(amount);
        else
            Log::debug("reward %d with no handler", amount);
    });
}

void LoggingHostBridge::showInterstitialAd() {
    Log::debug("host: show interstitial ad");
}
void LoggingHostBridge::playRewardedVideo() {
    Log::debug("host: play rewarded video");
}
void LoggingHostBridge::openUrl(const std::string& url) {
    Device::openURL(url);
}

} // namespace engine
