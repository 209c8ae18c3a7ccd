/*
 * Creates the fake host with a non-throwing new and returns it autoreleased after its init.
 */
#include "tests/game/monsters/FakeMonsterHost.h"

#include <new>

#include "engine/base/Autorelease.h"

namespace monster_testing {

FakeMonsterHost* FakeMonsterHost::create() {
    return engine::autoreleased(new (std::nothrow) FakeMonsterHost(), &FakeMonsterHost::init);
}

} // namespace monster_testing
