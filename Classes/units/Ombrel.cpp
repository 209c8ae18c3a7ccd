/*
 * Creates the hero at `p` through the inherited make template.
 */
#include "units/Ombrel.h"

Ombrel* Ombrel::createOmbrel(engine::Vec2 p) {
    return make<Ombrel>(kHeroOmbrel, p);
}
