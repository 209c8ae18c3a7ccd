#pragma once
// One entry of the enemy pages: its thumbnail, frame names and texts.
#include <string>

#include "frontend/EncyclopediaEntry.h"

class EnemyDesc : public EncyclopediaEntry {
public:
    static EnemyDesc* createEnemyDesc(const std::string& frame);
    virtual bool myinit(const std::string& frame);

protected:
    EnemyDesc() = default;
};
