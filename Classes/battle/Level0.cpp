#include "battle/Level0.h"

#include <string>

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"
#include "engine/base/Log.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"

namespace {

// The hero sheets the chosen hero may be drawn from.
struct HeroSheet {
    const char* savedName;
    const char* sheet;
};
constexpr HeroSheet kHeroSheets[] = {
    {"KESTRUN", "hero/hero1.plist"},
    {"VALDRIN", "hero/hero2.plist"},
    {"DRAVICK", "hero/hero3.plist"},
};

} // namespace

Level0* Level0::createGame(int difficulty) {
    return createLevel<Level0>(difficulty);
}

bool Level0::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[0], difficulty);
}

void Level0::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level0::addTerrains() {
    LevelContent::addTerrains(*this);
}

void Level0::onExit() {
    ELOG("call on exit");
    // A restart builds the next battle before this map leaves, and that battle's HUD draws the chosen hero
    // from the same sheet: releasing it here would blank the running battle's hero, so it stays.
    const GameManager* gm = GameManager::getInstance();
    if (gm->hasSlot()) {
        const std::string saved = engine::UserDefault::getInstance()->getStringForKey(gm->keys().heroUsed(), "");
        for (const HeroSheet& row : kHeroSheets)
            if (saved == row.savedName) ELOG("keeping %s for the next battle", row.sheet);
    }
    BaseMap::onExit();
}
