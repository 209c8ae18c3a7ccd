#pragma once
// Typed builders of one save slot's settings keys: each builder fills every placeholder of its format,
// so a key never comes out with a missing or extra number. A SlotKeys for no slot (0) builds only empty
// keys, which the settings store refuses to write and reads as the default.
#include <string>

class SlotKeys {
public:
    SlotKeys() = default;
    explicit SlotKeys(int slot);

    int slotNumber() const { return slot_; }
    bool valid() const { return slot_ >= 1; }

    std::string slot() const;
    std::string gem() const;
    std::string star() const;
    std::string starLeft() const;
    std::string newDown() const;
    std::string downCount() const;
    std::string heroUsed() const;
    // Out-of-range numbers give an empty key (logged).
    std::string levelStar(int level) const;
    std::string gemTaken(int level) const;
    std::string heroUnlocked(int card) const;
    std::string shop(int item) const;
    std::string upgraded(int row, int column) const;

private:
    std::string plain(const char* format) const;
    std::string indexed(const char* format, int index, int count) const;

    int slot_ = 0;
};
