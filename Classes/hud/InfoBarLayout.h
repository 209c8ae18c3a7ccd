#pragma once
// The pieces every information bar builds on its strip: the portrait frame, the name, three values each
// beside its icon, and the portrait centred in its frame.
#include <array>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

namespace info_bar {

constexpr const char* kBackgroundFrame = "menu_bottom_bg.png";
constexpr const char* kPortraitFrame = "portraits_sc.png";
constexpr const char* kFont = "Comic_Book.ttf";
constexpr float kNameSize = 20;
constexpr float kValueSize = 18;

// Where one value sits on the strip's middle line: its icon, and its label to the right of it.
struct ValuePlace {
    const char* icon;
    float iconX;
    float labelX;
};
using ValuePlaces = std::array<ValuePlace, 3>;

// What a unit's bar (hero or monster) shows: hit points, damage and armour.
constexpr ValuePlaces kUnitValues = {
    {{"icon_0006.png", 280, 305}, {"icon_0007.png", 440, 475}, {"icon_0004.png", 570, 605}}};

// The empty places of a strip, filled in by its bar.
struct Strip {
    engine::Sprite* portraitFrame = nullptr;
    engine::Label* name = nullptr;
    std::array<engine::Label*, 3> values{};
};

// Lays out on `background`, in this order: the portrait frame, the name, then each value's icon and label.
Strip addStrip(engine::Node* background, const ValuePlaces& places);

// A sprite of `frame` at `position` on `strip`, centred.
engine::Sprite* addIcon(engine::Node* strip, const char* frame, engine::Vec2 position);
// An empty label anchored at its left middle at `position` on `strip`.
engine::Label* addLabel(engine::Node* strip, float size, engine::Vec2 position);
// The portrait sprite of `frame` at the centre of the portrait frame, as its child.
engine::Sprite* addPortrait(engine::Sprite* portraitFrame, const std::string& frame);
// The centre of `node`'s content, in its own coordinates.
engine::Vec2 centreOf(const engine::Node* node);

// Game values are shown truncated toward zero; the cast is bounded so no value can overflow it.
int shown(float value);
// Hit points as "current/maximum".
std::string hitPointsText(float current, float maximum);
// Fills a unit strip (laid out with kUnitValues) with its hit points, damage and armour.
void showUnitValues(const Strip& strip, float currentHp, float maxHp, float damage, float armour);

} // namespace info_bar
