#pragma once
// The encyclopedia's tower pages: 20 towers on one page, with three statistics each, all texts from
// "tower.xml".
#include "frontend/EncyclopediaBook.h"

namespace engine {
class Scene;
}

class Tower : public EncyclopediaBook {
public:
    static constexpr int kEntries = 20;

    static Tower* create();
    static engine::Scene* createScene();
    bool init() override;

protected:
    Tower();
    EncyclopediaEntry* makeEntry(const std::string& thumbFrame) override;
    std::string thumbFrame(int number) const override;
    std::string portraitFrame(int number) const override;
};
