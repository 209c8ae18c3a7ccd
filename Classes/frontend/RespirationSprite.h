#pragma once
// A small sprite that breathes: every 0.5 s it swells to 1.2 and back in a quarter second each way.
#include <string>

#include "engine/scene/Sprite.h"

class RespirationSprite : public engine::Sprite {
public:
    static RespirationSprite* createRespirationSprite(const std::string& frameName);
    virtual bool RespirationInit(const std::string& frameName);
    void startRespiration(float elapsed);

    static constexpr float kPeriod = 0.5f;

private:
    RespirationSprite() = default;
};
