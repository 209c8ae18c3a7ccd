#pragma once
// The level briefing, pushed over the campaign map by a level flag: the level's thumbnail in a magnifier
// with five result badges, its title and mode texts from "level%d_description.xml", the reward of the
// chosen play mode, the three mode buttons (heroic and iron open after a three-star win), start and back.
#include <array>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class MenuItemToggle;
class Scene;
class Sprite;
} // namespace engine

class ChooseDifficulty : public engine::Layer {
public:
    // The texts of one description file; `found` when an entry was taken.
    struct Description {
        std::string title;
        std::array<std::string, 3> blue, black, gemRewards, starRewards;
        bool found = false;
    };
    // Reads a description file: entry k is taken when it is a dictionary whose integer "id" is k; later
    // entries overwrite earlier ones. Anything malformed is skipped (logged), never read past.
    static Description readDescription(const std::string& file);
    static std::string descriptionFile(int level);

    static engine::Scene* createSceneWithLevel(int level);
    static ChooseDifficulty* create();
    bool init() override;
    virtual bool initWithLevel(int level);

    // Badges and mode buttons for a stored result 0..5; other values change nothing.
    void setBadges(int starValue);
    void starMenuCallback1(engine::Ref* sender);
    void starMenuCallback2(engine::Ref* sender);
    void starMenuCallback3(engine::Ref* sender);
    void menuCallnext(engine::Ref* sender);
    void menuCallback(engine::Ref* sender);

    // Looks of a mode button.
    enum Look { kSelected = 0, kAvailable = 1, kLocked = 2 };
    static constexpr float kModeRise = 20;
    static constexpr float kTransitionTime = 2.0f;
    static constexpr int kBadgeCount = 5;

    int getLevel() const { return level; }
    int getMode() const { return mode; }
    engine::MenuItemToggle* getToggle(int m) const;
    engine::Sprite* getBadge(int i) const;
    engine::Label* getModeTitleLabel() const { return modeTitleLabel; }
    engine::Label* getModeTextLabel() const { return modeTextLabel; }
    engine::Label* getGemRewardLabel() const { return gemRewardLabel; }
    engine::Label* getStarRewardLabel() const { return starRewardLabel; }
    const std::string& getTitleText() const { return titleText; }

private:
    ChooseDifficulty() = default;
    void selectMode(int m);
    void onBackKey();

    // Descendants of this layer.
    int level = 0;
    int mode = 0;
    engine::MenuItemToggle* campaignToggle = nullptr;
    engine::MenuItemToggle* heroicToggle = nullptr;
    engine::MenuItemToggle* ironToggle = nullptr;
    std::string titleText;
    std::array<engine::Sprite*, kBadgeCount> badges{};
    engine::Sprite* board = nullptr;
    engine::Sprite* loupe = nullptr;
    engine::Label* modeTitleLabel = nullptr;
    engine::Label* modeTextLabel = nullptr;
    engine::Label* gemRewardLabel = nullptr;
    engine::Label* starRewardLabel = nullptr;
    engine::Sprite* gemIcon = nullptr;
    engine::Sprite* starIcon = nullptr;
    std::array<std::string, 3> blueTexts, blackTexts, gemRewardTexts, starRewardTexts;
    engine::Size visibleSize;
};
