#pragma once
// The battle's live monsters, in the order they joined it: the one list of who may be targeted, held, hit
// or counted. The battle map owns it; monsters reach it through their MonsterHost, towers through their
// TowerHost, soldiers and heroes through their hosts, and a projectile through the handle its firer gave it.
//
// It retains its members, so a listed monster stays alive after its node has left the scene graph.
#include <cstddef>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefVector.h"

class BaseMonster;

namespace engine {
class Node;
}

class MonsterList : public engine::Ref {
public:
    // An empty list, autoreleased.
    static MonsterList* create();
    ~MonsterList() override;

    void add(BaseMonster* monster);
    // False when the monster was not listed.
    bool remove(BaseMonster* monster);
    bool contains(const BaseMonster* monster) const { return monsters.contains(monster); }
    bool empty() const { return monsters.empty(); }
    size_t size() const { return monsters.size(); }
    void clear();

    // The members now, for a walk that only reads them.
    const engine::RefVector<BaseMonster>& members() const { return monsters; }
    // A copy that holds every member now, for a walk during which hits, deaths and spawns change the list.
    engine::RefVector<BaseMonster> snapshot() const;
    // The snapshot of `list`, or none when there is no list (an object outside any battle).
    static engine::RefVector<BaseMonster> snapshotOf(const MonsterList* list);

    // The melee search of soldiers and heroes: the first monster of the list (in its order, not the nearest)
    // that soldiers may fight, that nobody holds, whose body lies strictly nearer than `reach` to `at` (map
    // points) and that lets `unit` engage it; null when there is none. Walks a snapshot: an engagement may
    // change the list.
    BaseMonster* engageFirstWithin(engine::Vec2 at, float reach, engine::Node* unit) const;

private:
    MonsterList() = default;

    engine::RefVector<BaseMonster> monsters;
};
