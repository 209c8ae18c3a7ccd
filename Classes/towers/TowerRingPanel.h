#pragma once
// What every tower panel shares, the build ring of an empty spot included: the ring around the build spot,
// the range ellipses, the two-tap icons (the first tap selects and previews, the second carries out), the
// paying for upgrades and sales, and the battle's host for the information bar. The panel removes itself
// when the touch that carried out an action ends.
#include <vector>

#include "engine/base/WeakPtr.h"
#include "engine/scene/Sprite.h"

class BaseBuildIcon;
class BaseTower;
class Circle;
class TowerHost;

class TowerRingPanel : public engine::Sprite {
public:
    static constexpr float kOpenSeconds = 0.1f;

    virtual BaseTower* getTower() const;
    virtual void setTower(BaseTower* value);
    // The battle the panel was opened in; the panel's information bars go there.
    TowerHost* getHost() const { return host.get(); }
    void setHost(TowerHost* value);

    // Opens the panel on the panel layer of `battle` at `at` (map points) under `tag`, and grows it; false
    // (nothing shown) when it has nowhere to go.
    bool open(TowerHost* battle, engine::Vec2 at, int tag);
    // Plays the menu sound and grows the ring; the icons appear, and listen, only when it has grown.
    void inAnimation();
    virtual void addIcons() = 0;

    engine::Sprite* getRingSprite() const { return ringSprite; }
    Circle* getRangeCircle() const { return rangeCircle; }
    Circle* getNextRangeCircle() const { return nextRangeCircle; }
    bool getIsDone() const { return isDone; }

protected:
    TowerRingPanel() = default;
    bool init() override;
    // Adds the ring picture at its opening scale.
    void addRing();

    // The ring's own size (its scale aside), which places the icons.
    engine::Size ringSize() const;
    // The tower's range and the range `extra` beyond it, below the ring; the second one hidden.
    void addRangeCircles(float extra);
    // The icon's touch handling; the icon takes part in the panel's selection.
    void listenOn(BaseBuildIcon* icon);
    void deselectAll();
    // The panel still has something to act on (an upgrade panel: its tower).
    virtual bool canTap() const;

    // First and second tap on an icon that is already shown.
    virtual void onFirstTap(BaseBuildIcon* icon) = 0;
    virtual void onSecondTap(BaseBuildIcon* icon) = 0;

    // The information bar of a kind through the host, and its removal.
    void showInfo(int towerType);
    void removeInfo();
    // Plays the upgrade sound, runs `step` (the tower's upgrade or a specialisation) and pays its price. The
    // price is checked against the gold first and taken only when the tower was really replaced.
    bool buyUpgrade(bool (BaseTower::*step)());
    // Refunds half the tower's investment and sells it.
    void sell();
    // The action is carried out: the panel hides now and goes when the touch ends.
    void finish();

    engine::WeakPtr<BaseTower> tower;
    engine::WeakPtr<TowerHost> host;
    engine::Sprite* ringSprite = nullptr;
    Circle* rangeCircle = nullptr;
    Circle* nextRangeCircle = nullptr;
    bool isDone = false;
    std::vector<BaseBuildIcon*> icons;

private:
    bool onTouchBegan(BaseBuildIcon* icon, engine::Touch* touch);
};
