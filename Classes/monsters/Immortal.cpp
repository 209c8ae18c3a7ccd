#include "monsters/Immortal.h"

#include "engine/base/Log.h"
#include "frame/GameManager.h"
#include "monsters/Fallen.h"

Immortal* Immortal::createMonster(MonsterPath path) {
    return createFromRoster<Immortal>(std::move(path));
}

bool Immortal::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}

void Immortal::death() {
    engine::RefPtr<Immortal> keepAlive(this);
    engine::Node* map = getParent();
    const engine::Vec2 fellAt = body->getPosition();
    if (!dieWithoutDecal(getName() + "death")) return;
    if (!map) return;
    Fallen* fallen = Fallen::createMonster(pointsVector, fellAt, pointIndex);
    if (!fallen) {
        engine::Log::error("the Immortal's Fallen could not be raised");
        return;
    }
    map->addChild(fallen);
    GameManager::getInstance()->monsters.pushBack(fallen);
}
