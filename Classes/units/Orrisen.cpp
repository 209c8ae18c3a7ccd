/*
 * Passes the hero kind and position to the inherited make template.
 */
#include "units/Orrisen.h"

Orrisen* Orrisen::createOrrisen(engine::Vec2 p) {
    return make<Orrisen>(kHeroOrrisen, p);
}
