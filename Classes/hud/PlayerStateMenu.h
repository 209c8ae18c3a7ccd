#pragma once
// The battle HUD over the map: lives, gold and wave counter, the pause button with the options panel and
// its dim layer, the spell buttons, the hero's portrait and skill, the backpack with its items' pictures,
// and the parent of every panel the battle lays over the map (information bars, options panel, defeat and
// victory panels). It draws and hears taps; what a spell, the skill or an item does to the battle, the
// battle does (HudHost). The spell and skill buttons and the backpack run in nodes of their own.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine

class Backpack;
class BaseHero;
class BaseMonster;
class GameOption;
class HudHost;
class SpellButton;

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
    // The nodes that run the spell and skill buttons and the backpack draw nothing; they sort after every
    // drawn child.
    static constexpr int kButtonNodesZ = 1000;
    static constexpr int kFrostFirstTag = 301;
    static constexpr int kFrostLastTag = 304;
    static constexpr float kPlaneTime = 2.0f;
    static constexpr float kBombDelay = 1.0f;
    static constexpr float kBombFallTime = 0.5f;
    static constexpr float kBombFall = 300;
    // Recharge of the spells, in percentage points a second: 40 s and 50 s from 100 to 0.
    static constexpr float kStoneRate = 2.5f;
    static constexpr float kParatrooperRate = 2.0f;
    // The hero skill recharges 1.5 points a second: 66.7 s from a cast to ready.
    static constexpr float kHeroSkillRate = 1.5f;
    // How far the skill button slides into view while the hero is selected.
    static constexpr float kSkillSlide = 130;
    enum class Spell { Stone, Paratrooper };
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
    // The touch layer cast the spell: not ready, idle look, recharging from 100 %.
    void startStone();
    void startParatrooper();
    bool isSpellReady(Spell spell) const;

    // --- hero ---
    // Shows the hero selected (skill button in view, move order armed, hero bar) when it is selected.
    void setHeroActive();
    // Shows the hero not selected; the skill button slides back out of view.
    void setHeroDisactive();
    // Casts the skill of the battle's hero and restarts the recharge; a hero that cannot cast (dead, or
    // no hero at all) leaves the skill ready.
    void initSkill();
    bool isHeroSkillReady() const;
    engine::Sprite* getHeroPortrait() const { return heroPortrait; }
    engine::ProgressTimer* getHeroSkillTimer() const;
    const std::string& getHeroSkillName() const { return heroSkillName; }
    bool isSkillButtonOut() const { return skillButtonOut; }

    // --- backpack ---
    // One item's use (Backpack::kNuclearBomb to kGolds; anything else does nothing): what the HUD shows of
    // it, and its effect on the battle through the host.
    void shopSkill(int index);
    // The nuclear bomb has landed: the battle blasts its monsters.
    void clearMonsters();
    // The frost over the screen while the monsters stay frozen.
    void showFrost();
    void reFrozenMonsters(float dt);
    // A thrown item (sphere or ice bomb) left the hand: one is paid now.
    void itemThrown(int index);
    // The stored count of an item, never below 0.
    int itemCount(int index) const;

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
    engine::Sprite* getStoneButton() const;
    engine::Sprite* getParatrooperButton() const;
    engine::ProgressTimer* getStoneTimer() const;
    engine::ProgressTimer* getParatrooperTimer() const;
    engine::Sprite* getBackpackButton() const;
    engine::Sprite* getBackpackPanel() const;
    engine::Sprite* getBackpackItem(int index) const;
    Backpack* getBackpack() const { return backpack; }
    bool isFrostShown() const { return frozenOverlayShown; }
    const std::string& getChosenHeroName() const { return chosenHeroName; }

    // The battle the HUD is bound to; not owning, null once the battle is gone.
    void bindHost(HudHost* battle);
    HudHost* getHost() const { return host.get(); }
    // The hero of the bound battle, or null when it placed none.
    BaseHero* battleHero() const;
    // The hero skill button, made with the HUD and kept by it until a hero brings it on screen.
    engine::Sprite* getHeroSkillButton() const { return heroSkillButton.get(); }

protected:
    PlayerStateMenu() = default;

    void buildLayout();
    // A spell's picture at `at`, idle, on the HUD.
    engine::Sprite* makeSpellPicture(const char* frame, engine::Vec2 at);
    void readChosenHero();
    void addPauseListener();
    void addSpellListeners();
    void addBackpackListeners();
    void addHeroListeners();
    bool onSpellTouch(Spell spell, const engine::Touch* touch);
    bool onBackpackButtonTouch(const engine::Touch* touch);
    bool onItemTouch(int index, const engine::Touch* touch);
    SpellButton* spellButton(Spell spell) const;
    void resetSpellButtons();
    // HUD controls do nothing while the engine is paused or the options panel is up.
    bool inputBlocked() const;
    // The plane crosses the screen and drops the bomb, which falls and goes off.
    void dropNuclearBomb();
    void removeFrostFrame();
    void removeInfoBars();

    engine::Sprite* heroPortrait = nullptr;
    engine::Sprite* hudBackground = nullptr;
    engine::Sprite* pauseButton = nullptr;
    engine::Label* lifeLabel = nullptr;
    engine::Label* goldLabel = nullptr;
    engine::Label* waveLabel = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> heroTouchListener;
    // Owned: it is not a child of the HUD until a hero joins it.
    engine::RefPtr<engine::Sprite> heroSkillButton;
    SpellButton* stone = nullptr;
    SpellButton* paratrooper = nullptr;
    SpellButton* heroSkill = nullptr;
    Backpack* backpack = nullptr;
    std::string heroActiveFrame;
    std::string heroInactiveFrame;
    std::string heroSkillName;
    std::string chosenHeroName;
    int level = 0;
    int difficult = 0;
    bool frozenOverlayShown = false;
    GameOption* gameOption = nullptr;
    bool skillButtonOut = false;
    bool optionsOpen = false;
    engine::WeakPtr<HudHost> host;
};
