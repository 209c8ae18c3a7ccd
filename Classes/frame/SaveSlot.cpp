#include "frame/SaveSlot.h"

#include "engine/base/Log.h"
#include "engine/store/UserDefault.h"
#include "frame/AdBridge.h"
#include "frame/GameManager.h"
#include "frame/SettingsKeys.h"
#include "frame/StoredCounts.h"

namespace {
void clearUpgrades(const SlotKeys& keys, engine::UserDefault* store) {
    for (int row = 0; row < SettingsKeys::kUpgradeRowCount; ++row)
        for (int column = 0; column < SettingsKeys::kUpgradeColumnCount; ++column)
            store->setIntegerForKey(keys.upgraded(row, column), 0);
}
} // namespace

bool SaveSlot::start(int slot) {
    GameManager* game = GameManager::getInstance();
    game->setInstance(slot);
    const SlotKeys& keys = game->keys();
    if (!keys.valid() || keys.slotNumber() != slot) return false;
    auto* store = engine::UserDefault::getInstance();
    // A marker of another type (a hand-edited or damaged file) says nothing about the slot: its progress
    // stays as it is rather than being started over.
    const engine::Value::Type markerType = store->getTypeForKey(keys.slot());
    if (markerType != engine::Value::Type::Null && markerType != engine::Value::Type::Integer) {
        engine::Log::error("save slot %d: %s is not an integer; the slot is left as it is", slot, keys.slot().c_str());
        return false;
    }
    const bool fresh = store->getIntegerForKey(keys.slot(), 0) == 0;
    if (fresh) store->setIntegerForKey(keys.gem(), kStartingGems);
    store->setIntegerForKey(keys.slot(), 1);
    // A video reward that came while no slot was in play goes to the first slot started.
    AdBridge::shared()->creditPending();
    return fresh;
}

void SaveSlot::erase(int slot) {
    SlotKeys keys(slot);
    if (!keys.valid()) return;
    auto* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(keys.slot(), 0);
    // Every level the battle can record, so a re-used slot shows no earlier results.
    for (int level = 0; level < SettingsKeys::kLevelCount; ++level)
        store->setIntegerForKey(keys.levelStar(level), 0);
    for (int level = 0; level < SettingsKeys::kLevelCount; ++level)
        store->setIntegerForKey(keys.gemTaken(level), 0);
    store->setIntegerForKey(keys.downCount(), 0);
    store->setIntegerForKey(keys.newDown(), 0);
    store->setIntegerForKey(keys.starLeft(), 0);
    store->setIntegerForKey(keys.star(), 0);
    for (int card = 0; card < SettingsKeys::kHeroCardCount; ++card)
        store->setIntegerForKey(keys.heroUnlocked(card), 0);
    store->setStringForKey(keys.heroUsed(), "");
    store->setIntegerForKey(keys.gem(), 0);
    for (int item = 0; item < SettingsKeys::kShopItemCount; ++item)
        store->setIntegerForKey(keys.shop(item), 0);
    clearUpgrades(keys, store);
}

bool SaveSlot::initUpgradesOnce() {
    auto* store = engine::UserDefault::getInstance();
    const SlotKeys& keys = GameManager::getInstance()->keys();
    if (!keys.valid() || store->getBoolForKey(SettingsKeys::kUpgradesInitialised, false)) return false;
    clearUpgrades(keys, store);
    // The cleared upgrades were paid for: every star the slot earned is unspent again.
    store->setIntegerForKey(keys.starLeft(), StoredCounts::read(keys.star(), 0, StoredCounts::kMaxStarTotal));
    store->setBoolForKey(SettingsKeys::kUpgradesInitialised, true);
    return true;
}
