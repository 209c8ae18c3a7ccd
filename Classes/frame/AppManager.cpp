/*
 * Relays links out to the host bridge and video rewards in to the ad bridge, keeping no state of
 * its own.
 */
#include "frame/AppManager.h"

#include "engine/base/Log.h"
#include "engine/platform/HostBridge.h"
#include "frame/AdBridge.h"

AppManager* AppManager::shared() {
    static AppManager manager;
    return &manager;
}

void AppManager::openUrl(const std::string& url) {
    engine::HostBridge::get().openUrl(url);
}

void AppManager::rateMe() {
    openUrl(kStorePage);
}

void AppManager::giveVideoReward(int amount) {
    ELOG("app manager: video reward %d", amount);
    AdBridge::shared()->giveVideoReward(amount);
}

void AppManager::installRewardHandler() {
    // The lambda captures nothing and fetches the singleton on each call.
    engine::HostBridge::setRewardHandler([](int amount) { AppManager::shared()->giveVideoReward(amount); });
}
