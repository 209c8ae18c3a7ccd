#include "units/HeroStats.h"

namespace hero_stats {

const HeroRow* find(int heroName) {
    for (const HeroRow& row : kRows) {
        if (row.heroName == heroName) return &row;
    }
    for (const HeroRow& row : kPrototypeRows) {
        if (row.heroName == heroName) return &row;
    }
    return nullptr;
}

const HeroRow* findSaved(const std::string& savedName) {
    for (const HeroRow& row : kRows) {
        if (savedName == row.savedName) return &row;
    }
    return nullptr;
}

} // namespace hero_stats
