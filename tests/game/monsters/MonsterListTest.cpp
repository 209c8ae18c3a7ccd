// The battle's live monster list: it keeps its members alive, forgets one occurrence at a time, and hands out
// copies that outlast changes to it.
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "monsters/MonsterList.h"
#include "tests/game/monsters/StandingMonster.h"
#include "tests/game/support/GameTest.h"

namespace {

using monster_testing::StandingMonster;

class MonsterListTest : public testing_support::GameTest {
protected:
    static StandingMonster* monsterAt(float x) { return StandingMonster::make(engine::Vec2(x, 10), 35, 0); }
};

// The list ends up as monster, other, monster, so the duplicate shows which entry a removal takes,
// while the stranger tests removing something that was never added.
TEST_F(MonsterListTest, RetainsItsMembersAndRemovesOnlyTheFirstOccurrence) {
    engine::RefPtr<MonsterList> list(MonsterList::create());
    StandingMonster* monster = monsterAt(10);
    StandingMonster* other = monsterAt(20);
    StandingMonster* stranger = monsterAt(30);
    // The stranger is not in the list, so without this reference draining the pool would free it
    // before it is passed to remove.
    engine::RefPtr<StandingMonster> keptStranger(stranger);
    list->add(monster);
    list->add(other);
    list->add(monster);
    list->add(nullptr);
    drainPool();
    EXPECT_EQ(other->getReferenceCount(), 1u) << "alive through the list alone";

    EXPECT_FALSE(list->remove(stranger));
    // Dropping the first entry leaves other, monster: two members, with monster now at index 1.
    // The size of two also shows that the null added above took no place.
    EXPECT_TRUE(list->remove(monster));
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->members().at(1), monster);
    EXPECT_TRUE(list->contains(monster));
    list->clear();
    EXPECT_TRUE(list->empty());
}

TEST_F(MonsterListTest, ASnapshotHoldsTheMembersOfItsMomentWhileTheListChanges) {
    engine::RefPtr<MonsterList> list(MonsterList::create());
    list->add(monsterAt(10));
    list->add(monsterAt(20));
    // With the pool's references gone, the counts below reflect only the list and the snapshot.
    drainPool();
    const engine::RefVector<BaseMonster> before = list->snapshot();
    BaseMonster* first = before.at(0);
    list->remove(first);
    list->add(monsterAt(30));
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before.at(0), first);
    EXPECT_EQ(first->getReferenceCount(), 1u) << "held by the snapshot alone";
    EXPECT_TRUE(MonsterList::snapshotOf(nullptr).empty()) << "outside a battle there is nobody";
}

} // namespace
