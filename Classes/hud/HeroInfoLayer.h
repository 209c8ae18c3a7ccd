#pragma once
// The strip along the bottom of the battle screen that describes the selected hero: name, hit points
// (current over maximum), damage, armour, and in the portrait frame a level badge with the level number
// and a green ring filling with the experience towards the next level. Hit points, level and ring follow
// the hero every 0.1 s; the bar closes itself when the hero's hit points reach 0 or the hero is gone.
#include "engine/base/WeakPtr.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Label;
class ProgressTimer;
} // namespace engine

class BaseHero;

class HeroInfoLayer : public engine::Sprite {
public:
    static constexpr float kRefreshInterval = 0.1f;

    static HeroInfoLayer* createHeroInfoLayer(BaseHero* hero);
    // The name shown for a hero kind; empty for kinds without one.
    static const char* nameFor(int heroName);

    virtual bool initWithHero(BaseHero* hero);
    void setHeroInfo();
    void updateHeroHp(float dt);
    void updateHeroLevel(float dt);
    void updateHeroExp(float dt);

    engine::Label* getHpLabel() const { return hpLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::ProgressTimer* getExpTimer() const { return expTimer; }

protected:
    HeroInfoLayer() = default;

    engine::WeakPtr<BaseHero> shownHero;
    engine::Sprite* background = nullptr;
    engine::Label* hpLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::ProgressTimer* expTimer = nullptr;
    engine::Sprite* levelBadge = nullptr;
};
