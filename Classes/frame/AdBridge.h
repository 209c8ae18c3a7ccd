#pragma once
// The game's side of the host's advertisements and rewarded videos. A rewarded video remembers the save
// slot that asked for it; its reward (checked and brought to the engine thread by the engine's host
// bridge) is added to that slot's gems, and "GEMS_CHANGED" is sent. A reward that no slot can take yet
// is kept until one can.
#include <string>

class AdBridge {
public:
    static constexpr const char* kGemsChangedEvent = "GEMS_CHANGED";

    static AdBridge* shared();

    void showInterstitialAd();
    // Asks the host for a rewarded video on behalf of the slot in play; the argument is not passed on.
    void playRewardedVideo(int placement);
    // Engine thread: credits `amount` gems to the slot that asked, else to the slot in play, else keeps it.
    void giveVideoReward(int amount);
    // Credits the gems kept for want of a slot to the slot in play, when there is one.
    void creditPending();

    // The slot whose video is awaited (0 none) and the gems waiting for a slot.
    int getRequestSlot() const { return requestSlot; }
    int getPendingGems() const { return pendingGems; }
    // Forgets the request and the pending gems (tests, a new process state).
    void reset();

private:
    AdBridge() = default;
    void credit(int slot, int amount);

    int requestSlot = 0;
    int pendingGems = 0;
};
