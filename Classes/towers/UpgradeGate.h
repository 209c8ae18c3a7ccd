#pragma once
// Map progress unlocks the steps of a tower line: level 2 from the second map (index 1) on, level 3 from the
// third, the first specialisation from the fourth and the second from the fifth.

enum class UpgradeStep { Level2, Level3, FirstSpecialisation, SecondSpecialisation };

constexpr int firstLevelAllowing(UpgradeStep step) {
    constexpr int kFirstLevel[] = {1, 2, 3, 4};
    return kFirstLevel[static_cast<int>(step)];
}

constexpr bool isUpgradeUnlocked(UpgradeStep step, int currentLevel) {
    return currentLevel >= firstLevelAllowing(step);
}
