#include "units/BlastHero.h"

#include "engine/base/Log.h"

bool BlastHero::skill() {
    ELOG("test skill valdrin");
    return beginSkill(skillAnimation(), kSkillTime, [this] { initBlast(); });
}

void BlastHero::initBlast() {
    // Centred on the hero's own map position, whichever way he faces.
    blastAround(
        getPosition(), kReach, [] { return kDamage; }, false);
    finishSkill(keepsSkillPose());
}
