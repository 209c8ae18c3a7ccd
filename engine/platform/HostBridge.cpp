/*
 * Passes the game's requests to a replaceable bridge and brings rewards back. A reward travels as
 * text: deliverReward() posts it to the director, and applyReward() later parses it and calls the
 * game's handler. The numeric overload joins the same path, so both forms obey the same limits.
 */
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
// Has no lock: setRewardHandler() writes it and applyReward() reads it, so both belong on the
// engine thread.
std::function<void(int)>& rewardHandler() {
    static std::function<void(int)> handler;
    return handler;
}

// Engine thread only.
void applyReward(const std::string& text) {
    const std::optional<int> amount = HostBridge::parseRewardAmount(text);
    if (!amount) {
        Log::error("host: reward \"%s\" refused (whole number 1 to %d expected)", text.c_str(),
                   HostBridge::kMaxRewardAmount);
        return;
    }
    Log::debug("host: reward of %d", *amount);
    if (rewardHandler())
        rewardHandler()(*amount);
    else
        Log::debug("host: reward %d with no handler", *amount);
}
} // namespace

HostBridge& HostBridge::get() {
    return *current();
}
void HostBridge::set(std::unique_ptr<HostBridge> b) {
    // Null restores the logging bridge, which keeps get() free of null checks.
    current() = b ? std::move(b) : std::make_unique<LoggingHostBridge>();
}
void HostBridge::setRewardHandler(std::function<void(int)> handler) {
    rewardHandler() = std::move(handler);
}

// Builds the value digit by digit: "250" goes 2, 25, 250. Leading zeros are accepted, so "007"
// gives 7, while "0" fails the final check and "10001" is refused at its last digit.
std::optional<int> HostBridge::parseRewardAmount(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stops before the value could outgrow an int, whatever the length of the text.
        if (value > kMaxRewardAmount) return std::nullopt;
    }
    if (value < 1) return std::nullopt;
    return value;
}

void HostBridge::deliverReward(std::string text) {
    // The host thread touches nothing but the director's locked post queue.
    Director::getInstance()->post([text = std::move(text)] { applyReward(text); });
}

void HostBridge::deliverReward(int amount) {
    // A negative amount is refused by the parser because of its minus sign: -5 becomes "-5".
    deliverReward(std::to_string(amount));
}

void LoggingHostBridge::showInterstitialAd() {
    Log::debug("host: show interstitial ad");
}
void LoggingHostBridge::playRewardedVideo() {
    Log::debug("host: play rewarded video");
}
void LoggingHostBridge::openUrl(const std::string& url) {
    Log::debug("host: open url %s", url.c_str());
    Device::openURL(url);
}

} // namespace engine
