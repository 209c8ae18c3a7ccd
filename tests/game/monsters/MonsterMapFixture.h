#pragma once
// A stand-in battle map for monster tests: monsters and their live list on a fake host in an empty scene, the
// gold of the game state, the sheets of the desert, jungle and boss monsters and their animations registered.
#include <gtest/gtest.h>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "frame/GameManager.h"
#include "frame/MyAnimation.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterList.h"
#include "tests/game/monsters/FakeMonsterHost.h"
#include "tests/game/support/GameTest.h"

class MonsterMapTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* frames = engine::SpriteFrameCache::getInstance();
        for (const char* sheet :
             {"enemies_desert_3-hd.plist", "enemies_desert-hd.plist", "common_spritesheet_16_a_2-hd.plist",
              "sprite_level5_2-hd.plist", "sprite_level5_3-hd.plist", "sprite_level10_2-hd.plist"})
            frames->addSpriteFramesWithFile(sheet);
        MyAnimation* animations = MyAnimation::getInstance();
        animations->init();
        animations->init_desert();
        animations->init_BossEfreeti();
        animations->init_BossCanibal();
        game()->setFunds(0, 20);
        engine::Scene* scene = runEmptyScene();
        map = monster_testing::FakeMonsterHost::create();
        scene->addChild(map);
    }

    static GameManager* game() { return GameManager::getInstance(); }
    MonsterList* live() const { return map->liveMonsters(); }
    bool listed(BaseMonster* m) const { return map->listed(m); }
    // Puts a monster on the map and the live list, as the spawner does.
    template <class M> M* add(M* monster) { return map->add(monster); }
    // The item that blasts every live monster: a copy of the list, each one blasted.
    void blastAll() const {
        for (BaseMonster* monster : live()->snapshot())
            monster->explosion();
    }
    // A straight path of `points` points `spacing` apart along y.
    static MonsterPath line(float y, int points, float spacing = 5) {
        MonsterPath path;
        for (int i = 0; i < points; ++i)
            path.emplace_back(10.0f + spacing * static_cast<float>(i), y);
        return path;
    }

    monster_testing::FakeMonsterHost* map = nullptr;
};
