/*
 * Creates the lancer through the heroes' shared `make` factory.
 */
#include "units/Feyrand.h"

Feyrand* Feyrand::createFeyrand(engine::Vec2 p) {
    return make<Feyrand>(kHeroFeyrand, p);
}
