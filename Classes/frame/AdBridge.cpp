/*
 * Passes advertisement requests to the host and turns a finished video's reward into stored gems.
 * The slot is noted when the video is requested, so the reward can reach it even if another slot
 * is in play by then. With no slot known, the gems wait in memory until a later reward or
 * creditPending finds one.
 */
#include "frame/AdBridge.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/HostBridge.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/SlotKeys.h"
#include "frame/StoredCounts.h"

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
        pendingGems = StoredCounts::addClamped(pendingGems, amount, 0, StoredCounts::kMaxGems);
        ELOG("video reward of %d kept until a slot is chosen (%d waiting)", amount, pendingGems);
        return;
    }
    // Gems kept earlier go along with this reward: 30 waiting and a reward of 20 make one credit
    // of 50.
    const int waiting = pendingGems;
    pendingGems = 0;
    credit(slot, StoredCounts::addClamped(amount, waiting, 0, StoredCounts::kMaxGems));
}

void AdBridge::creditPending() {
    GameManager* gm = GameManager::getInstance();
    if (pendingGems < 1 || !gm->hasSlot()) return;
    const int waiting = pendingGems;
    // Emptied before the credit, so a listener of the gems event that calls back here finds
    // nothing to pay twice.
    pendingGems = 0;
    credit(gm->keys().slotNumber(), waiting);
}

void AdBridge::credit(int slot, int amount) {
    const SlotKeys keys(slot);
    const int before = StoredCounts::read(keys.gem(), 0, StoredCounts::kMaxGems);
    const int after = StoredCounts::addClamped(before, amount, 0, StoredCounts::kMaxGems);
    engine::UserDefault::getInstance()->setIntegerForKey(keys.gem(), after);
    ELOG("video reward: slot %d gems %d -> %d", slot, before, after);
    // Sent after the new count is set, so listeners that read it get the new total.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kGemsChangedEvent);
}
