/*
 * Climbs from a spot, tower or panel to the battle map around it and hands on panels and HUD
 * calls. Each call searches the parent chain anew and keeps nothing, so a node must already be
 * attached for its map to be found.
 */
#include "towers/BattleLinks.h"

#include "battle/BaseMap.h"
#include "battle/TouchLayer.h"
#include "hud/PlayerStateMenu.h"

namespace battle_links {

namespace {

constexpr int kBareParentPanelZ = 99;

// The search starts at the node itself, so passing the map returns the map.
BaseMap* mapOf(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (auto* map = dynamic_cast<const BaseMap*>(n)) return const_cast<BaseMap*>(map);
    return nullptr;
}

PlayerStateMenu* hudOf(const engine::Node* node) {
    BaseMap* map = mapOf(node);
    return map ? map->getPlayerStateMenu() : nullptr;
}

} // namespace

engine::Node* panelLayerOf(const engine::Node* spot) {
    if (!spot) return nullptr;
    BaseMap* map = mapOf(spot);
    if (map && map->getTouchLayer()) return map->getTouchLayer();
    return spot->getParent();
}

bool addPanel(const engine::Node* spot, engine::Node* panel) {
    engine::Node* layer = panelLayerOf(spot);
    // This also covers a null spot, for which panelLayerOf gives null, so the spot can be used
    // below. On false the panel stays unattached.
    if (!layer || !panel) return false;
    // On the touch layer the panels are above the spots already; on a bare parent they must be put there.
    if (layer == spot->getParent())
        layer->addChild(panel, kBareParentPanelZ);
    else
        layer->addChild(panel);
    return true;
}

void showTowerInfo(const engine::Node* from, int towerType) {
    if (PlayerStateMenu* hud = hudOf(from)) hud->showTowerInfo(towerType);
}

void removeTowerInfo(const engine::Node* from) {
    if (PlayerStateMenu* hud = hudOf(from)) hud->removeTowerInfo();
}

} // namespace battle_links
