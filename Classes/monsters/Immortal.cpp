#include "monsters/Immortal.h"

#include "engine/base/Log.h"
#include "monsters/Fallen.h"

Immortal* Immortal::createMonster(MonsterPath path) {
    return createFromRoster<Immortal>(std::move(path));
}

bool Immortal::init() {
    return initWithStats(MonsterRoster::kRows[kWaveCode]);
}

void Immortal::death() {
    engine::RefPtr<Immortal> keepAlive(this);
    // The body fades before it leaves the map, so the Fallen rises on the map the Immortal died on.
    const bool onMap = getParent() != nullptr;
    const engine::Vec2 fellAt = body->getPosition();
    if (!dieWithoutDecal(getName() + "death")) return;
    if (!onMap) return;
    Fallen* fallen = Fallen::createMonster(pointsVector, fellAt, pointIndex);
    if (!fallen) {
        engine::Log::error("the Immortal's Fallen could not be raised");
        return;
    }
    bringIn(fallen);
}
