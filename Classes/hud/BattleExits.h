#pragma once
// The ways out of a battle that the HUD's panels offer: restart the level in a play mode, or leave for
// the campaign map. Both resume the engine first and go through the 1.0 s door transition; a scene that
// cannot be built leaves the player where they are. The battle map bound to the HUD tells it how a battle
// is built (the HUD sits below the battle and does not know it).
namespace engine {
class Scene;
}

class BattleExits {
public:
    static constexpr float kTransitionTime = 1.0f;
    using BattleMaker = engine::Scene* (*)(int level, int difficulty);

    static void setBattleMaker(BattleMaker maker);

    static bool restart(int level, int difficulty);
    static bool leave();
};
