#pragma once
// The lava of Dravick's Might Stomp: shows under him, fades out over 1.5 s and removes itself.
#include "engine/scene/Sprite.h"

class StompEffect : public engine::Sprite {
public:
    static constexpr float kFadeTime = 1.5f;

    static StompEffect* create();
    void shoot(int scale);

protected:
    StompEffect() = default;
    bool init() override;

    engine::Sprite* lavaSprite = nullptr;
};
