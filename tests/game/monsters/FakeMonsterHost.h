#pragma once
// Stands in for the battle map as its monsters see it: it holds them and the battle's live monsters, and
// records the taps they report.
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "monsters/MonsterHost.h"
#include "monsters/MonsterList.h"

namespace monster_testing {

class FakeMonsterHost : public engine::Node, public MonsterHost {
public:
    static FakeMonsterHost* create();

    void showMonsterInfo(BaseMonster* monster) override { shown.push_back(monster); }
    MonsterList* liveMonsters() const override { return live.get(); }

    // Puts a monster on the map (at its own z, or at `z`) and into the live monsters, as the spawner does.
    template <class M> M* add(M* monster) { return add(monster, monster ? monster->getLocalZOrder() : 0); }
    template <class M> M* add(M* monster, int z) {
        if (!monster) return nullptr;
        addChild(monster, z);
        live->add(monster);
        return monster;
    }
    bool listed(const BaseMonster* monster) const { return live->contains(monster); }

    std::vector<BaseMonster*> shown;

private:
    engine::RefPtr<MonsterList> live = MonsterList::create();
};

} // namespace monster_testing
