#pragma once
// A wave flag on the battle map: marks where the next wave comes from and shows, as a radial clock that
// fills in 20.5 s, how long until it comes. Full, it hides itself and the map releases the wave.
#include "engine/scene/Sprite.h"

namespace engine {
class ProgressTimer;
} // namespace engine

class WaveFlag : public engine::Sprite {
public:
    static constexpr float kFillInterval = 0.5f;
    static constexpr float kFillStep = 2.5f;
    static constexpr float kScale = 0.8f;
    static constexpr float kPulseScale = 0.6f;

    static WaveFlag* createWaveFlag();

    virtual bool WaveFlagInit();

    // Starts a new fill from 0.
    void restartWaveFlag();
    // One fill tick; the argument is ignored.
    void startRespiration(float dt);
    // Ends the fill at once as full.
    void stopRespiration();
    float getWavePercentage() const;
    void setWavePercentage(float percentage);
    // Toggles the highlight shown after a first tap.
    void setSelected();

    bool isSelected() const;
    // Shown and filling: only then does a tap count.
    bool isActive() const { return isFilling && isVisible(); }
    bool getIsFilling() const { return isFilling; }
    // The size of the fill clock, the flag's hit area (centred on the flag).
    engine::Size getTimerSize() const;
    engine::ProgressTimer* getTimer() const { return timer; }

protected:
    WaveFlag() = default;

    engine::ProgressTimer* timer = nullptr;
    engine::Sprite* selectedSprite = nullptr;
    bool isFilling = false;
    float fillValue = 0;
};
