#include "frame/AdBridge.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/HostBridge.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/SlotKeys.h"

AdBridge* AdBridge::shared() {
    static AdBridge bridge;
    return &bridge;
}

void AdBridge::reset() {
    requestSlot = 0;
    pendingGems = 0;
}

void AdBridge::showInterstitialAd() {
    engine::HostBridge::get().showInterstitialAd();
}

void AdBridge::playRewardedVideo(int) {
    GameManager* gm = GameManager::getInstance();
    requestSlot = gm->hasSlot() ? gm->keys().slotNumber() : 0;
    ELOG("rewarded video asked for slot %d", requestSlot);
    engine::HostBridge::get().playRewardedVideo();
}

void AdBridge::giveVideoReward(int amount) {
    if (amount < 1) return;
    GameManager* gm = GameManager::getInstance();
    const int slot = requestSlot ? requestSlot : (gm->hasSlot() ? gm->keys().slotNumber() : 0);
    if (!slot) {
        pendingGems = std::min(kMaxGems, pendingGems + std::min(amount, kMaxGems));
        ELOG("video reward of %d kept until a slot is chosen (%d waiting)", amount, pendingGems);
        return;
    }
    const int waiting = pendingGems;
    pendingGems = 0;
    credit(slot, std::min(kMaxGems, amount + waiting));
}

void AdBridge::creditPending() {
    GameManager* gm = GameManager::getInstance();
    if (pendingGems < 1 || !gm->hasSlot()) return;
    const int waiting = pendingGems;
    pendingGems = 0;
    credit(gm->keys().slotNumber(), waiting);
}

void AdBridge::credit(int slot, int amount) {
    const SlotKeys keys(slot);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int before = std::clamp(store->getIntegerForKey(keys.gem(), 0), 0, kMaxGems);
    const int after = std::min(kMaxGems, before + amount);
    store->setIntegerForKey(keys.gem(), after);
    ELOG("video reward: slot %d gems %d -> %d", slot, before, after);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kGemsChangedEvent);
}
