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

engine::RefVector<BaseMonster> MonsterList::snapshotOf(const MonsterList* list) {
    return list ? list->snapshot() : engine::RefVector<BaseMonster>();
}
