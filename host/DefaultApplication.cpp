/*
 * Binds the host to GameApplication, passing on a --battle choice (battleLevel is -1 without one)
 * before the application is obtained.
 */
#include <memory>

#include "app/GameApplication.h"
#include "host/HostMain.h"

namespace host {

const char* applicationName() {
    return GameApplication::kName;
}

std::unique_ptr<engine::Application> createApplication(const Options& options) {
    if (options.battleLevel >= 0)
        GameApplication::setFirstBattle(options.battleLevel, options.battleMode, options.slot);
    return GameApplication::nativeEntry();
}

} // namespace host
