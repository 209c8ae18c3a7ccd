#pragma once
// The pieces every information bar builds on its strip: icons, value labels in the bar font, and the
// portrait centred in its frame.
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

// A sprite of `frame` at `position` on `strip`, centred.
engine::Sprite* addIcon(engine::Node* strip, const char* frame, engine::Vec2 position);
// An empty label anchored at its left middle at `position` on `strip`.
engine::Label* addLabel(engine::Node* strip, float size, engine::Vec2 position);
// The portrait sprite of `frame` at the centre of the portrait frame, as its child.
engine::Sprite* addPortrait(engine::Sprite* portraitFrame, const std::string& frame);

} // namespace info_bar
