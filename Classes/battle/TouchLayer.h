#pragma once
// The battle's input layer over the map (z 99, the map image's size, so its points are map points): it pans
// the map under the finger, turns a plain tap into the closing of the HUD's information bars, hosts the
// panels and spell objects, and turns the next touch into an order when the HUD or a panel arms a mode.
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include <vector>

#include "engine/scene/Layer.h"
#include "hud/TouchMode.h"
#include "towers/RallyHost.h"
#include "units/MoveOrderTarget.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

class BaseTower;
class MonsterList;
class TouchLayerHost;

class TouchLayer : public engine::Layer, public RallyHost {
public:
    // What a hero under a move order must do (units/MoveOrderTarget.h).
    using MoveOrderTarget = ::MoveOrderTarget;

    // Tag of the rally ring among the layer's children.
    static constexpr int kRallyCircleTag = 1001;
    // A move of more than this many whole points along either axis makes the touch a drag.
    static constexpr int kDragThreshold = 5;
    static constexpr float kConfirmFadeTime = 1.0f;
    static constexpr const char* kConfirmFrame = "confirm_feedback_layer2_0001.png";
    static constexpr const char* kWrongPlaceFrame = "error_feedback_0001.png";
    static constexpr const char* kRallyFlagFrame = "rally_feedback_0015.png";
    // A rally point is accepted strictly between these distances from the tower's build spot; the outer one
    // grows with "ESPRIT DE CORPS".
    static constexpr float kRallyInnerRadius = 80;
    static constexpr float kRallyOuterRadius = 160;
    static constexpr float kEspritDeCorpsRallyRadius = 210;

    static TouchLayer* create();
    bool init() override;

    // The pan listener's handlers.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The permanent pan and tap listener (registered at set-up).
    void setTouchShield();
    void removeTouchShield();

    // Arms a move order for `hero` (a node that is a MoveOrderTarget): the next tap sends it there.
    void moveHero(engine::Node* hero);
    void setMoveHeroPosition();
    void removeMoveHeroPosition();
    bool isMoveHeroArmed() const { return moveHeroListener.get() != nullptr; }

    // The green mark of an accepted order at a map point, with the confirm sound.
    void addConfirmPlace(engine::Vec2 mapPoint);

    // Arms rally placement for `rallyTower`: the rally ring around its build spot, and the next touch in the
    // ring moves the rally point (one outside shows the red cross and keeps the mode).
    void setRallyFlagTouchShield();
    void armRallyPlacement(BaseTower* tower) override;
    bool isRallyArmed() const { return rallyListener.get() != nullptr; }
    // The flag mark of a placed rally point, and the red cross of a refused point (map points).
    void addRallyFlag(engine::Vec2 mapPoint);
    void addWrongPlace(engine::Vec2 mapPoint);
    // Arms a spell or throw: the next touch on the map (wherever it is lifted) casts or throws it. The
    // reinforcements land only on the road; elsewhere a red cross shows and the mode stays armed.
    void arm(TouchMode mode);
    void setFireBallTouchShield();
    void setSoldierTouchShield();
    void setFreezeTouchShield();
    void setDynamiteTouchShield();
    bool isArmed(TouchMode mode) const;
    // Where the meteors of a volley cast at `p` start (each lands 320 lower): the fixed three, two more
    // with HELLFIRE, four more with CATACLYSM landing anywhere in the visible part of the map.
    std::vector<engine::Vec2> meteorStarts(engine::Vec2 p) const;
    // The part of the map the window shows, in the layer's (the map's) points.
    engine::Rect visibleMapRect() const;
    // Whether a touch lies on an opaque pixel of the level's road mask.
    bool isOnRoad(const engine::Touch* touch) const;

    // Disarms the meteor, freeze, reinforcement, rally and dynamite modes; the hero move and panning stay.
    void removeAllListener();
    void removeFireBallTouchShield();
    void removeFreezeTouchShield();
    void removeSoldierTouchShield();
    void removeRallyFlagTouchShield();
    void removeDynamiteTouchShield();

    // Moves the map (this layer's parent) by `delta`, kept inside the map image's bounds.
    void panBy(engine::Vec2 delta);
    // Where the map may be placed in a window of `window` points for a map image of `map` points.
    static engine::Vec2 clampMapPosition(engine::Vec2 position, const engine::Size& window, const engine::Size& map);
    // A move of `delta` since the last event makes the touch a drag.
    static bool isDragMove(engine::Vec2 delta);

    bool isPanning() const { return isDragging; }
    int getReinforceLevel() const { return reinforceLevel; }
    engine::EventListenerTouchOneByOne* getPanListener() const { return panListener.get(); }

    // The barracks whose rally point is being placed; set by its panel before arming. Not owning: the
    // barracks may be sold while placement is armed.
    engine::WeakPtr<BaseTower> rallyTower;

protected:
    // The event dispatcher owns registered listeners; these references let the layer remove them. An empty
    // reference means the mode is not armed.
    using ListenerRef = engine::RefPtr<engine::EventListenerTouchOneByOne>;

    TouchLayer() = default;

    // The outer bound of an accepted rally point, read from the star upgrades now.
    static float rallyReach();
    bool onRallyFlagTouchBegan(engine::Touch* touch, engine::Event* event);
    void onRallyFlagTouchEnded(engine::Touch* touch, engine::Event* event);
    bool onMoveHeroPositionTouchBegan(engine::Touch* touch, engine::Event* event);
    void onMoveHeroPositionTouchMoved(engine::Touch* touch, engine::Event* event);
    void onMoveHeroPositionTouchEnded(engine::Touch* touch, engine::Event* event);

    // The map under the layer, when it is a host.
    TouchLayerHost* host() const;
    // The live monsters of the battle below, which the spells and thrown items strike.
    MonsterList* liveMonsters() const;
    // Unregisters an armed mode's listener and marks the mode as not armed; nothing when it is not armed.
    void disarm(ListenerRef& listener);
    void readReinforceLevel();
    // Registers a swallowing listener that claims every touch and runs `ended` when it ends.
    void armListener(ListenerRef& slot, void (TouchLayer::*ended)(engine::Touch*, engine::Event*));
    void onFireBallTouchEnded(engine::Touch* touch, engine::Event* event);
    void onSoldierTouchEnded(engine::Touch* touch, engine::Event* event);
    void onFreezeTouchEnded(engine::Touch* touch, engine::Event* event);
    void onDynamiteTouchEnded(engine::Touch* touch, engine::Event* event);
    // The two reinforcement soldiers at a road point, with the bonuses of the bought tier.
    void dropReinforcements(engine::Vec2 mapPoint);
    static void buildRallyFlagAnimation();

    ListenerRef moveHeroListener;
    ListenerRef rallyListener;
    ListenerRef panListener;
    ListenerRef soldierListener;
    ListenerRef freezeListener;
    ListenerRef dynamiteListener;
    ListenerRef fireBallListener;
    ListenerRef skillListener;
    // Not owning: the hero may leave with its battle while an order is armed.
    engine::WeakPtr<engine::Node> hero;
    bool rallyPlaced = false;
    engine::Size winSize;
    bool isDragging = false;
    // The touch of an armed move order has become a drag: it pans and orders nothing.
    bool moveOrderDragged = false;
    int reinforceLevel = 0;
};
