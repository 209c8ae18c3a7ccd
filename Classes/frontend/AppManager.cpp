/*
 * Passes links to the host bridge; the store request first joins its prefix and the package id.
 */
#include "frontend/AppManager.h"

#include "engine/platform/HostBridge.h"

AppManager* AppManager::shared() {
    static AppManager instance;
    return &instance;
}

void AppManager::openUrl(const std::string& url) {
    engine::HostBridge::get().openUrl(url);
}

void AppManager::rateMe() {
    openUrl(std::string(kStorePrefix) + kPackageId);
}
