#pragma once
// The game's requests to its host for links: the store page goes through the host bridge.
#include <string>

class AppManager {
public:
    static AppManager* shared();

    void openUrl(const std::string& url);
    // Asks the host to open the game's page in the store.
    void rateMe();

    static constexpr const char* kStorePrefix = "market://details?id=";
    static constexpr const char* kPackageId = "org.ostrakal.game";

private:
    AppManager() = default;
};
