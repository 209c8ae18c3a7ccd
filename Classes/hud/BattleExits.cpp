/*
 * Turns a restart or a departure into a scene change: a registered maker builds the scene,
 * replaceWith wraps it in a transition and hands it to the director. The makers are process-wide
 * pointers, null until they are set.
 */
#include "hud/BattleExits.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "frame/TransitionGame.h"

namespace {
BattleExits::BattleMaker gBattleMaker = nullptr;
BattleExits::SceneMaker gCampaignMapMaker = nullptr;

// The engine is resumed only when there is somewhere to go, so a panel that stays keeps its pause.
bool replaceWith(engine::Scene* scene) {
    if (!scene) return false;
    auto* transition = TransitionGame::create(BattleExits::kTransitionTime, scene);
    if (!transition) return false;
    engine::Director::getInstance()->resume();
    engine::Director::getInstance()->replaceScene(transition);
    return true;
}
} // namespace

void BattleExits::setBattleMaker(BattleMaker maker) {
    gBattleMaker = maker;
}

void BattleExits::setCampaignMapMaker(SceneMaker maker) {
    gCampaignMapMaker = maker;
}

bool BattleExits::restart(int level, int difficulty) {
    // The null test short-circuits, so a missing maker and a maker that returns no scene both end
    // in the log line and false.
    if (gBattleMaker && replaceWith(gBattleMaker(level, difficulty))) return true;
    engine::Log::error("battle of level %d (mode %d) could not be built; staying here", level, difficulty);
    return false;
}

bool BattleExits::leave() {
    if (gCampaignMapMaker && replaceWith(gCampaignMapMaker())) return true;
    engine::Log::error("the campaign map could not be built; staying here");
    return false;
}
