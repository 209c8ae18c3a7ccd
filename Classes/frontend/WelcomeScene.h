#pragma once
// The title screen: background, logo that zooms in and shines once the scene has arrived, the start chain
// that slides in the save-slot board, the rate chain (store page), the music and effects toggles and the
// privacy-policy button. The back key quits while the start chain shows and otherwise closes the board.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItemSprite;
class Scene;
class Sprite;
} // namespace engine

class WelcomeScene : public engine::Layer {
public:
    // A new scene whose only child is the title layer.
    static engine::Scene* createScene();
    static WelcomeScene* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void initBackGround();
    void initLogo();
    void initMenu_save();
    void initButton_start();
    void init_creditBtn();
    void initSoundButton();
    void initButton_ppWindow();
    void initLogoAnimation();
    void initButton_startAnimation();
    void init_creditBtn_startAnimation();
    void setSaveMenuVisible();
    void setSaveMenuInVisible();
    void savemenuCloseCallback(engine::Ref* sender);
    void init_ppWindow();

    // Frame aspect above this is a wide screen.
    static constexpr float kWideAspect = 1.7777778f;
    // How far below its shown place the board waits, and the chains' steps below the logo.
    static constexpr float kBoardDrop = 500;
    static constexpr float kChainStep = 180;
    static constexpr float kSlide = 0.3f;
    static constexpr const char* kPrivacyUrl = "https://ostrakal.example.org/privacy";

    engine::Sprite* getStartButton() const { return startButton; }
    engine::Sprite* getRateButton() const { return rateButton; }
    engine::Sprite* getSaveBoard() const { return saveBoard; }
    engine::Sprite* getLogo() const { return logo; }
    engine::MenuItemSprite* getCloseItem() const { return closeItem; }
    const engine::Vec2& getLogoPosition() const { return logoPosition; }
    const engine::Vec2& getSaveBoardPosition() const { return saveBoardPosition; }
    const engine::Vec2& getCloseItemPosition() const { return closeItemPosition; }

private:
    WelcomeScene() = default;
    bool isWideScreen() const;
    void onBackKey();
    // A sound switch: flipped when the touch begins, its picture follows when the touch ends.
    engine::Sprite* makeToggle(const char* key, const char* onFrame, const char* offFrame, bool music);

    // Every pointer is a descendant of this layer.
    engine::Sprite* privacyButton = nullptr;
    engine::Size visibleSize;
    engine::Vec2 logoPosition;
    engine::Sprite* logo = nullptr;
    engine::Sprite* startButton = nullptr;
    engine::Sprite* rateButton = nullptr;
    engine::Sprite* saveBoard = nullptr;
    engine::Vec2 saveBoardPosition;
    engine::MenuItemSprite* closeItem = nullptr;
    engine::Vec2 closeItemPosition;
};
