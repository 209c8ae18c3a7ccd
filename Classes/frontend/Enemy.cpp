/*
 * Feeds the shared book with what is particular to enemies: the layout handed to the base
 * constructor, and overrides that name the picture frames and make the entries. Control runs from
 * createScene through create and init to initBook.
 */
#include "frontend/Enemy.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "frontend/EnemyDesc.h"

// Both counts come from kEntries, here 29 and 28. Each statistic pairs a text key with a fraction,
// falling from 0.5 to 0.2.
Enemy::Enemy()
    : EncyclopediaBook(Layout{"creep.xml",
                              kEntries + 1,
                              kEntries,
                              16,
                              "EnemyName",
                              {{"BloodValue", 0.5f},
                               {"AttackValue", 0.45f},
                               {"DefenseValue", 0.4f},
                               {"MagicDefenseValue", 0.3f},
                               {"MovementSpeed", 0.25f},
                               {"LifeNumber", 0.2f}},
                              "ENEMIES",
                              0.15f}) {}

Enemy* Enemy::create() {
    return engine::autoreleased(new (std::nothrow) Enemy(), &Enemy::init);
}

engine::Scene* Enemy::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (Enemy* layer = create()) scene->addChild(layer);
    return scene;
}

bool Enemy::init() {
    // Called from init because virtual calls made during base construction would not reach the
    // overrides below.
    if (!initBook()) return false;
    setName("Enemy");
    return true;
}

EncyclopediaEntry* Enemy::makeEntry(const std::string& frame) {
    return EnemyDesc::createEnemyDesc(frame);
}

// The number is not padded: 7 gives "7n.png", and its portrait is "7an.png".
std::string Enemy::thumbFrame(int number) const {
    return engine::formatString("%dn.png", number);
}

std::string Enemy::portraitFrame(int number) const {
    return engine::formatString("%dan.png", number);
}
