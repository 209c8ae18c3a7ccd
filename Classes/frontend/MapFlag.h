#pragma once
// One level's flag on the campaign map. Its look follows the level's stored result: not yet won, won in
// the campaign with one to three stars, heroic won, iron won (with wings). A tap on its picture opens the
// level's briefing and counts a visit. The map drives its drop-in, success and star-shine animations.
#include "engine/base/RefVector.h"
#include "engine/scene/Sprite.h"

class GameManager;

class MapFlag : public engine::Sprite {
public:
    enum Look { kNotWon = 0, kWon = 1, kHeroic = 2, kIron = 3 };

    static MapFlag* createWithLevel(int level);
    virtual bool initWithLevel(int level);
    virtual int getType() const { return type; }
    virtual void setType(int value) { type = value; }
    virtual int getLevel() const { return level; }
    virtual void setLevel(int value) { level = value; }

    void initStar();
    void addStar();
    // 0: the not-yet-won picture, 1: the won one; only the picture changes.
    void changeType(int look);
    void startDropdownAnimation();
    void startSuccessAnimation();
    void starAnimation();
    void setStarShine(int i);
    void setStarClose();

    // The normal and pressed pictures of a look.
    static const char* normalFrame(int look);
    static const char* pressedFrame(int look);
    // The look of a stored star value (anything outside 0..5 counts as a campaign win).
    static int lookOf(int starValue);

    static constexpr const char* kStarClosed = "mapFlag_star_0001.png";
    static constexpr const char* kStarLit = "mapFlag_star_0018.png";
    static constexpr float kFrameDelay = 0.04f;
    static constexpr float kShineStep = 0.3f;

    engine::Sprite* getFlagSprite() const { return flagSprite; }
    const engine::RefVector<engine::Sprite>& getStars() const { return stars; }
    engine::Sprite* getWings() const { return wings; }

private:
    MapFlag() = default;
    int starValue() const;
    bool inBand(const engine::Touch* touch) const;
    void onTapped();

    // Descendants of this flag; `stars` holds the three stars, added to the flag only for won looks.
    engine::Sprite* wings = nullptr;
    int type = 0;
    int level = 0;
    engine::Sprite* flagSprite = nullptr;
    engine::RefVector<engine::Sprite> stars;
    GameManager* gameManager = nullptr;
};
