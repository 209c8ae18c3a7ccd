#pragma once
// How the build spots, towers and panels reach the battle around them: the map is found up the parent chain,
// the panels go on its touch layer, and the information bars are the map's HUD. Outside a battle map (a
// bare parent in a tool or a test) the panels go on the spot's parent and there is no HUD to tell.

namespace engine {
class Node;
}

namespace battle_links {

// The layer that holds the panels opened from `spot` (a child of the map).
engine::Node* panelLayerOf(const engine::Node* spot);
// Puts a panel of `spot` on that layer, above the spots; false when there is no such layer.
bool addPanel(const engine::Node* spot, engine::Node* panel);
// The HUD's tower information bar, reached from any node on the map or on its touch layer.
void showTowerInfo(const engine::Node* from, int towerType);
void removeTowerInfo(const engine::Node* from);

} // namespace battle_links
