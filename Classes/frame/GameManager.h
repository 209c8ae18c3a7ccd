#pragma once
// The process-wide game state: the save slot in play and its settings-key formats, the hero chosen, and the
// gold, lives and level of the running battle. What lives on the battlefield (its monsters, towers and hero)
// belongs to the battle map.
#include <string>

#include "frame/SlotKeys.h"

class GameManager {
public:
    static GameManager* getInstance();

    // Starts using save slot `slot` (1 to 3): every key format is rebuilt for it.
    void setInstance(int slot);
    // Typed keys of the slot in play; before any slot is started they are all empty.
    const SlotKeys& keys() const { return keys_; }
    bool hasSlot() const { return keys_.valid(); }
    // Back to the state of first use: no slot, zero numbers (tests).
    void reset();

    // 0 resets, 1 adds one, anything else is ignored.
    void setWinCounter(int value);
    int getWinCounter() const { return winCounter; }

    void setSelectedHero(std::string hero) { selectedHero = std::move(hero); }
    std::string getSelectedHero() const { return selectedHero; }

    std::string selectedHero;

    // The slot's key formats: the slot number is filled in, any further %d is left for the user.
    // Prefer keys(): its builders fill every placeholder.
    std::string heroUnlockedKey;
    std::string gemTakenKey;
    std::string heroUsedKey;
    std::string slotKey;
    std::string levelStarKey;
    std::string starLeftKey;
    std::string downCountKey;
    std::string newDownKey;
    std::string starKey;
    std::string shopKey;
    std::string upgradedKey;
    std::string gemKey;

    // The battle's gold and lives. They are set when a battle starts and change only through earn, spend and
    // loseLife, so no caller can overdraw the gold or take the lives below zero.
    int getGold() const { return gold; }
    int getLife() const { return life; }
    void setFunds(int startGold, int startLife);
    // Adds a reward or refund; negative amounts are ignored and the sum saturates.
    void earn(int amount);
    // Takes `amount` when the gold covers it; false (nothing taken) when it does not or `amount` is negative.
    bool spend(int amount);
    // A monster reached the exit: one life less, never below zero.
    void loseLife();
    // Lives from an item; negative amounts are ignored and the sum saturates.
    void gainLives(int amount);

    int slotNumber = 0;
    int currentLevel = 0;
    int winCounter = 0;

private:
    GameManager() = default;
    int gold = 0;
    int life = 0;
    SlotKeys keys_;
};
