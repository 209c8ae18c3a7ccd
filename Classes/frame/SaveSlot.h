#pragma once
// Starting and deleting a save slot, and the upgrade tree's one-time reset: the algorithms the title
// screen and the upgrade tree run on the settings store.

class SaveSlot {
public:
    // Makes `slot` the slot in play; a slot never used before gets its 20 starting gems.
    // Returns true when the slot was new. Opening the campaign map is the caller's.
    static bool start(int slot);
    // Frees `slot`: every per-slot value it can hold goes back to its default. Global keys stay.
    static void erase(int slot);
    // The first time the upgrade tree opens on this installation, clears the slot in play's upgrades and
    // makes all its earned stars unspent again. Returns true when it did.
    static bool initUpgradesOnce();

    static constexpr int kStartingGems = 20;
};
