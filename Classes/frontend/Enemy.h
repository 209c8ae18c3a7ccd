#pragma once
// The encyclopedia's enemy pages: 28 enemies over two pages of 16 and 12, with six statistics each, all
// texts from "creep.xml".
#include "frontend/EncyclopediaBook.h"

namespace engine {
class Scene;
}

class Enemy : public EncyclopediaBook {
public:
    static constexpr int kEntries = 28;

    static Enemy* create();
    static engine::Scene* createScene();
    bool init() override;

protected:
    Enemy();
    EncyclopediaEntry* makeEntry(const std::string& thumbFrame) override;
    std::string thumbFrame(int number) const override;
    std::string portraitFrame(int number) const override;
};
