/*
 * Keeps the live monsters in joining order and hands out copies for walks during which the list
 * may change.
 */
#include "monsters/MonsterList.h"

#include <new>

#include "monsters/BaseMonster.h"

MonsterList* MonsterList::create() {
    auto* list = new (std::nothrow) MonsterList();
    if (list) list->autorelease();
    return list;
}

MonsterList::~MonsterList() = default;

void MonsterList::add(BaseMonster* monster) {
    if (monster) monsters.pushBack(monster);
}

bool MonsterList::remove(BaseMonster* monster) {
    return monsters.eraseObject(monster);
}

void MonsterList::clear() {
    monsters.clear();
}

engine::RefVector<BaseMonster> MonsterList::snapshot() const {
    return monsters;
}

BaseMonster* MonsterList::engageFirstWithin(engine::Vec2 at, float reach, engine::Node* unit) const {
    for (BaseMonster* monster : snapshot()) {
        if (!monster->body || !monster->getAttackBySoldier() || monster->getIsAttacking()) continue;
        // Written as a negation so that a distance that is not a number is skipped too, as is one
        // exactly equal to the reach.
        if (!(at.distance(monster->body->getPosition()) < reach)) continue;
        // A monster that refuses the engagement does not end the search; the next candidate is
        // tried.
        if (monster->engage(unit)) return monster;
    }
    return nullptr;
}

engine::RefVector<BaseMonster> MonsterList::snapshotOf(const MonsterList* list) {
    return list ? list->snapshot() : engine::RefVector<BaseMonster>();
}
