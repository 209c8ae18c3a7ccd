#pragma once
// The ways out of a battle that the HUD's panels offer: restart the level in a play mode, or leave for
// the campaign map. Both resume the engine first and go through the 1.0 s door transition; a scene that
// cannot be built (or whose maker was never registered) leaves the player where they are. The application
// registers the two makers once at launch: the HUD sits below the battle and the front end and knows
// neither.
namespace engine {
class Scene;
}

class BattleExits {
public:
    static constexpr float kTransitionTime = 1.0f;
    using BattleMaker = engine::Scene* (*)(int level, int difficulty);
    using SceneMaker = engine::Scene* (*)();

    static void setBattleMaker(BattleMaker maker);
    static void setCampaignMapMaker(SceneMaker maker);

    static bool restart(int level, int difficulty);
    static bool leave();
};
