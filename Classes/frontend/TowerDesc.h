#pragma once
// One entry of the tower pages: its thumbnail, frame names and texts.
#include <string>

#include "frontend/EncyclopediaEntry.h"

class TowerDesc : public EncyclopediaEntry {
public:
    static TowerDesc* createTowerDesc(const std::string& frame);
    virtual bool myinit(const std::string& frame);

protected:
    TowerDesc() = default;
};
