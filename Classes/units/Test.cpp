/*
 * Creates the prototype hero from kHeroTest and leaves the rest to BaseHero.
 */
#include "units/Test.h"

Test* Test::createTest(engine::Vec2 p) {
    return make<Test>(kHeroTest, p);
}
