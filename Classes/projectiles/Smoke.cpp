#include "projectiles/Smoke.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"

Smoke* Smoke::create() {
    auto* puff = new (std::nothrow) Smoke();
    if (puff && puff->init()) {
        puff->autorelease();
        return puff;
    }
    delete puff;
    return nullptr;
}

bool Smoke::init() {
    return engine::Sprite::init();
}

void Smoke::fadeSmoke(engine::FiniteTimeAction* animation, float delay) {
    runAction(engine::Sequence::create(animation, engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this] { remove(); })));
}

void Smoke::remove() {
    removeFromParentAndCleanup(true);
}
