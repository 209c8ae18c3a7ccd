#pragma once
// The battle HUD over the map: lives, gold and wave counter, the pause button with the options panel and
// its dim layer, the spell and backpack buttons, and the parent of every panel the battle lays over the
// map (information bars, options panel, defeat and victory panels).
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine

class BaseMonster;
class GameOption;
class HudHost;

class PlayerStateMenu : public engine::Layer {
public:
    // Tags and z orders of the HUD's children.
    static constexpr int kStoneTimerTag = 100;
    static constexpr int kParatrooperTimerTag = 200;
    static constexpr int kHeroSkillTimerTag = 300;
    static constexpr int kDimLayerTag = 501;
    static constexpr int kTowerInfoTag = 1001;
    static constexpr int kMonsterInfoTag = 1002;
    static constexpr int kHeroInfoTag = 1003;
    static constexpr int kGameOptionZ = 99;
    // The options dim layer lies above every HUD control and just below the panel.
    static constexpr int kDimLayerZ = 98;
    static constexpr int kFailureZ = 99;
    static constexpr int kVictoryZ = 999;
    static constexpr int kItemCount = 6;
    // How far the background, pause button and portrait wait out of place until the battle starts.
    static constexpr float kSlide = 100;
    static constexpr float kSlideTime = 0.2f;

    static PlayerStateMenu* create();

    bool init() override;
    void update(float dt) override {}
    void onEnterTransitionDidFinish() override;

    virtual int getLevel() const { return level; }
    virtual void setLevel(int value) { level = value; }
    virtual int getDifficult() const { return difficult; }
    virtual void setDifficult(int value) { difficult = value; }

    void initGameOption();
    void addGameOption();
    void pauseGame();
    void removeGameOption();
    bool isGameOptionOpen() const { return optionsOpen; }
    // Where the options panel waits while closed: one visible height above the screen.
    static engine::Vec2 optionsHiddenPosition();

    void setLife(int lives);
    void setGold(int gold);
    void setWave(int wave, int total);

    // The spells' recharge starts when the battle starts.
    void startProgressTimers();

    // Information bars: at most one is shown, with tag 1001, 1002 or 1003, resting at (620, 50).
    void showTowerInfo(int towerType);
    void showMonsterInfo(BaseMonster* monster);
    void showHeroInfo(engine::Node* hero);
    void showInfoBar(engine::Node* bar, int tag);
    void removeTowerInfo();
    void removeMonsterInfo();
    void removeHeroInfo();

    engine::Label* getLifeLabel() const { return lifeLabel; }
    engine::Label* getGoldLabel() const { return goldLabel; }
    engine::Label* getWaveLabel() const { return waveLabel; }
    engine::Sprite* getPauseButton() const { return pauseButton; }
    engine::Sprite* getHudBackground() const { return hudBackground; }
    GameOption* getGameOption() const { return gameOption; }
    const std::string& getChosenHeroName() const { return chosenHeroName; }

    // The battle the HUD is bound to; not owning, null once the battle is gone.
    void bindHost(HudHost* battle);
    HudHost* getHost() const { return host.get(); }
    // The hero skill button, made with the HUD and kept by it until a hero brings it on screen.
    engine::Sprite* getHeroSkillButton() const { return heroSkillButton.get(); }

protected:
    PlayerStateMenu() = default;

    void buildLayout();
    void readChosenHero();
    void addPauseListener();
    void resetBackpackButton();
    void removeInfoBars();

    engine::Sprite* heroPortrait = nullptr;
    engine::Sprite* hudBackground = nullptr;
    engine::Sprite* pauseButton = nullptr;
    engine::Label* lifeLabel = nullptr;
    engine::Label* goldLabel = nullptr;
    engine::Label* waveLabel = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> heroTouchListener;
    engine::Sprite* stoneButton = nullptr;
    engine::Sprite* paratrooperButton = nullptr;
    engine::Sprite* backpackButton = nullptr;
    engine::Sprite* backpackPanel = nullptr;
    // Owned: it is not a child of the HUD until a hero joins it.
    engine::RefPtr<engine::Sprite> heroSkillButton;
    engine::Sprite* backpackItems[kItemCount] = {};
    std::string itemFrameName;
    std::string heroActiveFrame;
    std::string heroInactiveFrame;
    std::string heroSkillName;
    std::string chosenHeroName;
    engine::WeakPtr<engine::Node> skillHero;
    bool stoneReady = false;
    bool paratrooperReady = false;
    bool heroSkillReady = false;
    engine::ProgressTimer* paratrooperTimer = nullptr;
    engine::ProgressTimer* stoneTimer = nullptr;
    engine::ProgressTimer* heroSkillTimer = nullptr;
    int level = 0;
    int difficult = 0;
    bool frozenOverlayShown = false;
    GameOption* gameOption = nullptr;
    bool skillButtonOut = false;
    bool optionsOpen = false;
    engine::WeakPtr<HudHost> host;
};
