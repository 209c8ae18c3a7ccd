#!/usr/bin/env python3
"""Writes the reference play of a battle: a headless script that wins a level in a play mode.

The planner plays the way a careful player does, but it looks before it acts: it runs the real game
(`ostrakal --headless`) on the script written so far with scene dumps at every decision time, reads
the gold, the towers, the spells and the monsters from the first dump where it can act, appends the
taps of that decision and runs again. The game is deterministic, so what a dump showed before the
new taps stays true. Each decision is one of:
  - build, upgrade or specialise the next tower of the plan that the gold pays for;
  - place a new barracks' rally point on the road where the other towers shoot;
  - move the hero to the road where the towers meet the monsters, and cast its skill;
  - cast the meteors and the reinforcements on the thickest group of monsters;
  - in a pinch (few lives left, many monsters on the map), use a backpack item.
A level's scripted event may pan the map; the planner drags it back before it taps, and drags it to
reach spots off the first view. The plan's order of towers (spots ranked by how much road they cover, lines and specialisations per
rank) comes from a strategy; several are tried and the one that wins with the most lives is kept.

    python3 tools/refplay/plan.py --ostrakal build-rel/host/ostrakal --level 4 --mode 1 \
        --out tests/host/refplay/level4_1.txt

The slot the play starts on is written by tests/host/common/refplay_slot.cmake (the test uses the
same file), with the hero the script names in its header.

The strategy "plain" is another player: a newcomer who reads only the screen, on a fresh slot (no star
upgrade, no item, the slot's first hero left at home). It builds archer towers on the free spots nearest
the roads' entrances while the gold lasts, then one more each time the gold allows, then raises them a
level at a time in the same order; it casts nothing and never moves the hero. It acts on what the screen
shows at each decision time and never tries again. `--plain-table` plays it on every map in campaign mode
and prints what it achieves (docs/level-data.md), `--weak-table` the campaign outcome of one level-1 tower
of each line on the map's best spot.
"""

import argparse
import concurrent.futures
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "leveldata"))
import levels  # noqa: E402  (the roads, in map points)

MAP_Y = -180.0          # the map's position on the screen
STEP = 2.0              # seconds between two decision times
WINDOW = 40.0           # seconds of dumps a run writes past the first undecided time
TAP = 0.2               # seconds between the taps of one action
MAX_BUYS = 4            # towers bought at one decision at most
HEROES = ["KESTRUN", "VALDRIN", "DRAVICK", "ORRISEN", "FEYRAND"]

# Screen points of the HUD's buttons.
METEOR_BUTTON = (42, 12)
REINFORCE_BUTTON = (152, 12)
PORTRAIT = (52, 493)
SKILL_BUTTON = (36, 136)
BACKPACK = (1158, 12)
ITEM_BOMB, ITEM_ROD, ITEM_HEARTS = 0, 1, 4     # backpack items the plan uses

# Icons around a spot (screen offsets from the spot).
BUILD_ICON = {"A": (-67.5, 77.5), "B": (67.5, 77.5), "M": (-67.5, -77.5), "R": (67.5, -77.5)}
UPGRADE_ICON = (0, 95)
CHOICE_ICON = {1: (67.5, 77.5), 2: (-67.5, 77.5)}
RALLY_ICON = (66, -59)

# Prices without the star discounts (so the gold always covers the real price).
BUILD = {"A": 70, "R": 120, "B": 100, "M": 100}
UPGRADE = {"A": (100, 150, 230), "R": (150, 150, 230), "B": (100, 100, 100), "M": (160, 240, 230)}
# The first map a level (2, 3) or a specialisation (first, second choice) can be had on.
FIRST_MAP = {2: 1, 3: 2, ("A", 1): 3, ("A", 2): 4, ("R", 1): 3, ("R", 2): 4, ("B", 1): 3, ("B", 2): 4,
             ("M", 1): 3, ("M", 2): 4}

TOWER_CLASSES = {
    "SimpleArrowTowerlvl1": ("A", 1), "SimpleArrowTowerlvl2": ("A", 2), "SimpleArrowTowerlvl3": ("A", 3),
    "CossbowHunterTower": ("A", 4), "TotemTower": ("A", 4),
    "SimpleArtilleryTowerlvl1": ("R", 1), "SimpleArtilleryTowerlvl2": ("R", 2),
    "SimpleArtilleryTowerlvl3": ("R", 3), "EarthquakeTower": ("R", 4), "MechsTower": ("R", 4),
    "SimpleMageTowerlvl1": ("M", 1), "SimpleMageTowerlvl2": ("M", 2), "SimpleMageTowerlvl3": ("M", 3),
    "ArchMageTower": ("M", 4), "NecromancerTower": ("M", 4),
}

# Strategies: the line of each spot by rank (repeating), the specialisation of each line, the sizes of
# the groups of spots that rise one level at a time (the first builds first), and the hero.
STRATEGIES = [
    dict(name="mixed", lines="ABMRAMRA", choice=dict(A=1, B=2, M=2, R=1), groups=[3, 2, 2, 2, 2, 2, 2, 2]),
    dict(name="archers", lines="A", choice=dict(A=1, B=2, M=2, R=1), groups=[4, 2, 2, 2, 2, 2, 2, 2]),
    dict(name="magic", lines="AMMRA", choice=dict(A=2, B=2, M=2, R=1), groups=[3, 2, 2, 2, 2, 2, 2, 2]),
    dict(name="blocking", lines="BAMARB", choice=dict(A=1, B=2, M=1, R=1), groups=[2, 2, 2, 2, 2, 2, 2, 2]),
    dict(name="bombs", lines="ARMARB", choice=dict(A=1, B=1, M=2, R=2), groups=[3, 3, 2, 2, 2, 2, 2]),
    dict(name="wide", lines="AMAR", choice=dict(A=2, B=2, M=2, R=1), groups=[5, 3, 3, 3, 3]),
    dict(name="totems", lines="A", choice=dict(A=2, B=2, M=2, R=1), groups=[3, 2, 2, 2, 2, 2, 2, 2]),
    dict(name="guarded", lines="AAB", choice=dict(A=1, B=2, M=2, R=1), groups=[3, 2, 2, 2, 2, 2, 2, 2]),
    # Both specialisations of every line (for a battle with every tower kind; not tried unless named).
    dict(name="kinds", lines="ABMRABMR", choices="11112222", groups=[4, 4], rest=False, only_named=True),
    # The newcomer of the docstring (not tried unless named).
    dict(name="plain", lines="A", choice=dict(A=1), plain=True, only_named=True),
]
PLAIN_TOP = 3   # the plain player raises towers to their third level at most (no specialisation)


# ------------------------------------------------------------------ geometry

def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def road_points(level):
    """Screen points every 10 units along every road the monsters walk, on the visible map."""
    return [p for line in road_lines(level) for p in line]


def road_lines(level):
    """The visible points of each road on its own."""
    routes = [r for r in levels.ROUTES[min(level, 15)]["roads"] if not r.get("boss")]
    lines = []
    for road in routes:
        pts = road["points"]
        line = []
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            n = max(1, int(math.hypot(x1 - x0, y1 - y0) / 10))
            line += [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n + MAP_Y) for i in range(n)]
        lines.append([(x, y) for x, y in line if 0 <= x <= 1200 and 0 <= y <= 640])
    return lines


def entrances(level):
    """Screen points where the roads monsters walk begin (their flags)."""
    routes = [r for r in levels.ROUTES[min(level, 15)]["roads"] if not r.get("boss")]
    return [(r["points"][0][0], r["points"][0][1] + MAP_Y) for r in routes]


def coverage(spot, road, reach=170.0):
    return sum(1 for p in road if dist(p, spot) <= reach)


# The map can be dragged up or down by up to 180 from where it starts (it is 1000 tall on a 640 screen).
SHIFTS = (0, 180, -180)


def view_shift(spot):
    """How far the map must be dragged up for the spot's ring to fit on the screen, or None."""
    x, y = spot
    if not 80 <= x <= 1120:
        return None
    for shift in SHIFTS:
        if 85 <= y + shift <= 540:
            return shift
    return None


def usable(spot):
    return view_shift(spot) is not None


def ground_point(spots, road):
    """A bare screen point away from spots, roads and the HUD, for taps that close a ring or panel."""
    best, best_d = (1000, 450), -1.0
    for x in range(200, 1001, 25):
        for y in range(120, 521, 25):
            d = min([dist((x, y), s) for s in spots] + [dist((x, y), p) * 1.5 for p in road] or [999])
            if d > best_d:
                best, best_d = (x, y), d
    return best


# ------------------------------------------------------------------ reading a scene dump

def label_texts(node):
    return [c.get("text", "") for c in node.get("children", [])]


def read_state(path):
    """What a scene dump shows of the battle, or None when there is no dump or the battle is not running."""
    try:
        with open(path) as f:
            dump = json.load(f)
    except (OSError, ValueError):
        return None
    scene = dump.get("scene")
    if not scene or scene.get("class") != "GameScene" or len(scene["children"]) < 2:
        return None         # the battle is no longer the running scene
    game, hud = scene["children"][0], scene["children"][1]
    # Points are given for the map where it starts (a level's event may have panned it).
    back = MAP_Y - game["worldY"]
    state = dict(map_y=game["worldY"], gold=0, lives=0, wave="", towers={}, building=set(), monsters=[], hero=None, hero_armed=False,
                 meteor=False, reinforce=False, skill=False, won=False, lost=False, spots={}, items={})
    for node in hud["children"]:
        if node.get("frame") == "hud_background.png":
            texts = label_texts(node)
            state["lives"], state["gold"], state["wave"] = int(texts[0]), int(texts[1]), texts[2]
        elif node.get("frame") == "backPack_hover.png":
            # The backpack's items: tag = item, a label with the count, the icon's lower right corner.
            for icon in node["children"]:
                texts = label_texts(icon)
                if texts and texts[0].isdigit() and int(texts[0]) > 0:
                    centre = (icon["worldX"] - icon["width"] / 2, icon["worldY"] + icon["height"] / 2)
                    state["items"][icon["tag"]] = centre
        elif node["class"] == "ProgressTimer":
            ready = node.get("percentage", 100) <= 0
            key = {100: "meteor", 200: "reinforce", 300: "skill"}.get(node["tag"])
            if key:
                state[key] = ready
        elif node["class"] == "Sprite" and "/" in node.get("frame", "") and node["name"] == "active":
            state["hero_armed"] = True      # the portrait is lit: the hero's move order waits for a tap
        elif node["class"] == "Victory":
            state["won"] = True
        elif node["class"] == "Failure":
            state["lost"] = True
    for node in game["children"]:
        cls = node["class"]
        if cls == "Terrain":
            tag = node["tag"]
            state["spots"][tag] = (node["worldX"], node["worldY"])
            for child in node["children"]:
                if child["class"] in TOWER_CLASSES:
                    state["towers"][tag] = TOWER_CLASSES[child["class"]]
                elif child["class"] == "BaseBarracksTower":
                    frames = [g.get("frame", "") for g in child["children"]]
                    lvl = 4
                    for n in (1, 2, 3):
                        if any("barracks_lvl%d" % n in f for f in frames):
                            lvl = n
                    state["towers"][tag] = ("B", lvl)
                elif child["class"] == "Construction":
                    state["building"].add(tag)
        elif node.get("name") == cls + "_" and node.get("visible") and node["children"]:
            body = node["children"][0]
            # Only monsters well inside the screen and clear of the HUD's buttons are targets.
            if 100 <= body["worldX"] <= 1100 and 60 <= body["worldY"] + back <= 560:
                state["monsters"].append((body["worldX"], body["worldY"] + back))
        elif cls in ("Kestrun", "Valdrin", "Dravick", "Orrisen", "Feyrand"):
            state["hero"] = (node["worldX"], node["worldY"] + back, int(node.get("hp", "0")))
    return state


# ------------------------------------------------------------------ the plan

class Planner:
    def __init__(self, level, mode, strategy, spots, road):
        self.level, self.mode, self.strategy = level, mode, strategy
        self.road = road
        self.all_spots = spots
        self.plain = strategy.get("plain", False)
        if self.plain:
            # Nearest the roads' entrances first, every spot whose ring opens on the screen.
            starts = entrances(level)
            ranked = sorted((t for t in spots if usable(spots[t])),
                            key=lambda t: (min(dist(spots[t], e) for e in starts), t))
        else:
            ranked = sorted((t for t in spots if usable(spots[t])),
                            key=lambda t: (-coverage(spots[t], road), t))
            ranked = [t for t in ranked if coverage(spots[t], road) > 0]
        self.ranked = ranked
        lines = strategy["lines"]
        self.line = {t: lines[i % len(lines)] for i, t in enumerate(ranked)}
        choices = strategy.get("choices")
        self.choice = {t: int(choices[i % len(choices)]) if choices else strategy["choice"][self.line[t]]
                       for i, t in enumerate(ranked)}
        self.goals = self.make_goals()
        # The hero holds the road where the most roads run together under the most towers of the plan.
        towers = [spots[t] for t in ranked[:6]]
        roads = road_lines(level)

        def hold_score(p):
            shared = sum(1 for line in roads if any(dist(p, q) <= 25 for q in line))
            return (shared * sum(1 for s in towers if dist(p, s) <= 160), -abs(p[0] - 600))
        # Away from every point the plan taps around its spots, so the standing hero never takes those taps.
        taps = [(x + dx, y + dy) for x, y in (spots[t] for t in ranked)
                for dx, dy in [(0, 0), (0, 5)] + list(BUILD_ICON.values()) + [UPGRADE_ICON, RALLY_ICON]]
        clear = [p for p in road if all(dist(p, q) > 75 for q in taps)] or road
        self.hero_point = max(clear, key=hold_score) if clear else (600, 320)
        # A bare point for each view of the map (screen points of that view), away from the hero too.
        avoid = list(spots.values()) + [self.hero_point]
        self.grounds = {shift: ground_point([(x, y + shift) for x, y in avoid],
                                            [(x, y + shift) for x, y in road]) for shift in SHIFTS}
        self.ground = self.grounds[0]
        spot_points = [(x, y + shift) for x, y in spots.values() for shift in SHIFTS]
        self.drag_columns = sorted(range(150, 1051, 25), key=lambda x: -min(
            [abs(x - sx) for sx, sy in spot_points if 60 <= sy <= 580] or [999]))[:3]
        self.drags = 0
        self.failures = {}
        self.pending = []          # the tower goals of the last decision
        self.rallied = set()
        self.hero_moved = -1e9
        self.last_skill = -1e9
        self.last_item = -1e9

    def max_level(self):
        if self.level >= 3:
            return 4
        return {0: 1, 1: 2, 2: 3}[self.level]

    def make_goals(self):
        """Goals (spot, level) in the order they are bought: group g reaches level d - g at step d (the plain
        player: every spot first, then every tower one level up, and so on)."""
        if self.plain:
            top = min(self.max_level(), PLAIN_TOP)
            return [(t, lvl) for lvl in range(1, top + 1) for t in self.ranked]
        groups, spots, i = [], self.ranked, 0
        for size in self.strategy["groups"]:
            if i >= len(spots):
                break
            groups.append(spots[i:i + size])
            i += size
        if i < len(spots) and self.strategy.get("rest", True):
            groups.append(spots[i:])
        top = self.max_level()
        goals = []
        for d in range(len(groups) + top):
            for g, members in enumerate(groups):
                lvl = d - g + 1
                if 1 <= lvl <= top:
                    goals += [(t, lvl) for t in members]
        return goals

    def allowed(self, spot, lvl):
        line = self.line[spot]
        if lvl == 1:
            return True
        if lvl <= 3:
            return self.level >= FIRST_MAP[lvl]
        return self.level >= FIRST_MAP[(line, self.choice[spot])]

    def price(self, spot, lvl):
        line = self.line[spot]
        return BUILD[line] if lvl == 1 else UPGRADE[line][lvl - 2]

    def taps_for(self, spot, lvl):
        sx, sy = self.all_spots[spot]
        line = self.line[spot]
        if lvl == 1:
            first, icon = (sx, sy), BUILD_ICON[line]
        elif lvl <= 3:
            first, icon = (sx, sy + 5), UPGRADE_ICON
        else:
            first, icon = (sx, sy + 5), CHOICE_ICON[self.choice[spot]]
        target = (sx + icon[0], sy + icon[1])
        return [first, target, target, None]     # None: the bare ground of the view

    def rally_taps(self, spot):
        sx, sy = self.all_spots[spot]
        others = [self.all_spots[t] for t in self.ranked[:8] if t != spot]
        # The flag goes between 80 and 160 from the spot, else the placement stays armed.
        shift = view_shift((sx, sy)) or 0
        near = [p for p in self.road if 90 <= dist(p, (sx, sy)) <= 150 and 40 <= p[1] + shift <= 600]
        if not near:
            return None
        point = max(near, key=lambda p: (sum(1 for s in others if dist(p, s) <= 180), -dist(p, (sx, sy))))
        return [(sx, sy + 5), (sx + RALLY_ICON[0], sy + RALLY_ICON[1]), point]

    def thickest(self, monsters):
        if not monsters:
            return None
        return max(monsters, key=lambda m: (sum(1 for o in monsters if dist(m, o) <= 60), -m[0]))

    def decide(self, state, now):
        """The taps to append at `now` (a list of (seconds after now, command)), or []."""
        out = []
        at = [0.05]

        def tap(p):
            out.append((at[0], "tap %g %g" % (round(p[0], 1), round(p[1], 1))))
            at[0] += TAP

        def drag(dy):
            # Along a column clear of every spot, in steps well over the drag threshold. A drag that starts
            # on a monster does not pan; the next decision sees the map where it is and drags again, from
            # another column.
            x, y0 = self.drag_columns[self.drags % len(self.drag_columns)], 320 - dy / 2
            self.drags += 1
            out.append((at[0], "down 0 %g %g" % (x, y0)))
            for i in range(1, 5):
                out.append((at[0] + 0.05 * i, "move 0 %g %g" % (x, y0 + dy * i / 4)))
            out.append((at[0] + 0.25, "up 0 %g %g" % (x, y0 + dy)))
            at[0] += 0.25 + TAP

        def near_hero(points):
            # The hero's body is a 64 x 72 picture about its feet.
            return hero is not None and any(p is not None and dist(p, (hero[0], hero[1] + 10)) < 60
                                            for p in points)

        def on_spot(spot, points):
            """Taps on and around a spot, with the map dragged so the spot's ring is on the screen."""
            shift = view_shift(self.all_spots[spot])
            if shift:
                drag(shift)
            for p in points:
                tap(self.grounds[shift] if p is None else (p[0], p[1] + shift))
            if shift:
                drag(-shift)

        # Every tap below is meant for the map where it starts; a map moved away (a level's scripted
        # event pans it to show something) is dragged back first.
        moved = MAP_Y - state["map_y"]
        if abs(moved) > 0.5:
            drag(moved)

        towers = state["towers"]
        # What the last action should have done.
        failed = False
        for spot, lvl in self.pending:
            if towers.get(spot, (None, 0))[1] < lvl and spot not in state["building"]:
                self.failures[(spot, lvl)] = self.failures.get((spot, lvl), 0) + 1
                failed = True
        self.pending = []
        if failed:
            # Whatever took the taps (an armed spell or move order), opening and closing the backpack
            # disarms it.
            tap(BACKPACK)
            tap(BACKPACK)
            at[0] += TAP
        if state["won"] or state["lost"]:
            return out
        gold = state["gold"]
        hero = state["hero"]
        if self.plain:
            # It only builds: a tap that selected the hero by chance is undone on the portrait.
            if state["hero_armed"]:
                tap(PORTRAIT)
                at[0] += TAP
        else:
            # The hero: on its spot of the road, and its skill whenever it is ready. The portrait selects the
            # hero and arms its move order; a second tap on the portrait after the skill puts it down again,
            # and a move order is only given away from the hero (a tap on the hero would select it again).
            # A hero selected by a tap meant for something else (it walks about) is sent to its spot first.
            # A move is a decision of its own: the taps of towers would meet the walking hero.
            if state["hero_armed"]:
                tap(self.hero_point if not hero or dist(hero, self.hero_point) > 50 else PORTRAIT)
                at[0] += TAP
            if hero and hero[2] > 0:
                if state["skill"] and now - self.last_skill > 10 and len(state["monsters"]) >= 2:
                    tap(PORTRAIT)
                    tap(SKILL_BUTTON)
                    tap(PORTRAIT)
                    at[0] += TAP
                    self.last_skill = now
                elif dist(hero, self.hero_point) > 40 and now - self.hero_moved > 12:
                    tap(PORTRAIT)
                    tap(self.hero_point)
                    self.hero_moved = now
                    return out
            # The backpack in a pinch: hearts when few lives are left, the bomb that clears the map or the rod
            # that freezes it when many monsters come on and the lives run low.
            lives, crowd = state["lives"], len(state["monsters"])
            for item, wanted in ((ITEM_HEARTS, lives <= 6), (ITEM_BOMB, lives <= 10 and crowd >= 12),
                                 (ITEM_ROD, lives <= 14 and crowd >= 10)):
                if wanted and item in state["items"] and now - self.last_item > 8:
                    tap(BACKPACK)
                    tap(state["items"][item])
                    at[0] += TAP
                    self.last_item = now
                    break
            # Spells on the thickest group of monsters; a second tap on the button disarms a spell whose
            # target was refused, so the next tap does not land as its target.
            target = self.thickest([m for m in state["monsters"] if not near_hero([m])])
            if target and len(state["monsters"]) >= 3:
                for ready, button in ((state["meteor"], METEOR_BUTTON), (state["reinforce"], REINFORCE_BUTTON)):
                    if ready:
                        tap(button)
                        tap(target)
                        tap(button)
                        at[0] += TAP
            # A new barracks sends its soldiers where the towers shoot.
            for spot, (line, lvl) in sorted(towers.items()):
                if line == "B" and spot not in self.rallied and spot in self.line:
                    taps = self.rally_taps(spot)
                    if taps and near_hero(taps):
                        break
                    self.rallied.add(spot)
                    if not taps:
                        continue
                    on_spot(spot, taps)
                    at[0] += TAP
                    break
        # The next towers of the plan, as far as the gold pays for them in order.
        for spot, lvl in self.goals:
            if len(self.pending) >= MAX_BUYS:
                break
            if self.failures.get((spot, lvl), 0) >= 3 or not self.allowed(spot, lvl):
                continue
            have = towers.get(spot, (None, 0))
            if have[1] >= lvl or spot in state["building"] or spot in [p[0] for p in self.pending]:
                continue
            if have[0] is not None and have[0] != self.line[spot]:
                continue        # taken by another line: leave it
            if have[1] != lvl - 1:
                continue        # the level below was given up
            if self.price(spot, lvl) > gold:
                break
            if near_hero(self.taps_for(spot, lvl)):
                continue        # the hero stands on it: next time
            gold -= self.price(spot, lvl)
            on_spot(spot, self.taps_for(spot, lvl))
            self.pending.append((spot, lvl))
        return out


# ------------------------------------------------------------------ running the game

class Runner:
    def __init__(self, ostrakal, level, mode, hero, work, assets=None, fresh=False):
        """`fresh`: every run starts on a new slot (no settings file) instead of the reference plays' slot."""
        self.ostrakal, self.level, self.mode, self.hero, self.work = ostrakal, level, mode, hero, work
        self.assets = assets
        os.makedirs(work, exist_ok=True)
        self.slot = None
        if not fresh:
            self.slot = os.path.join(work, "slot.plist")
            slot_script = os.path.join(ROOT, "tests", "host", "common", "refplay_slot.cmake")
            subprocess.run(["cmake", "-DOUT=" + self.slot, "-DLEVEL=%d" % level, "-DMODE=%d" % mode,
                            "-DHERO=" + hero, "-P", slot_script], check=True, stdout=subprocess.DEVNULL)

    def run(self, lines, dumps, seconds, final=None):
        """Runs the script `lines` plus dumps at the times `dumps`; returns the dump paths by time."""
        settings = os.path.join(self.work, "run.plist")
        for old in os.listdir(self.work):
            if old.startswith("run.plist") or old.startswith("d_"):
                os.remove(os.path.join(self.work, old))
        if self.slot:
            shutil.copy(self.slot, settings)
        paths = {t: os.path.join(self.work, "d_%08.2f.json" % t) for t in dumps}
        script = sorted([(t, c) for t, c in lines] + [(t, "dump " + p) for t, p in paths.items()],
                        key=lambda tc: tc[0])
        script_path = os.path.join(self.work, "run.txt")
        with open(script_path, "w") as f:
            for t, c in script:
                f.write("%.2f %s\n" % (t, c))
        cmd = [self.ostrakal, "--headless", "--battle", "%d:%d" % (self.level, self.mode), "--seed", "1",
               "--seconds", "%g" % seconds, "--script", script_path, "--settings", settings]
        if final:
            cmd += ["--dump-scene", final]
        if self.assets:
            cmd += ["--assets", self.assets]
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        subprocess.run(cmd, cwd=self.work, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=True, timeout=600)
        return paths, settings


def plan(ostrakal, level, mode, strategy, hero, work, limit=2400.0, assets=None):
    """One strategy's play: a dict with "won" and the script's lines (and the result when not won)."""
    try:
        return play(ostrakal, level, mode, strategy, hero, work, limit, assets)
    except (OSError, subprocess.SubprocessError) as e:
        # The game failing on one try is that try's result, not the end of the others.
        return dict(strategy=strategy["name"], hero=hero, won=False, result="failed: %s" % e, lines=[])


def play(ostrakal, level, mode, strategy, hero, work, limit, assets):
    runner = Runner(ostrakal, level, mode, hero, work, assets, fresh=strategy.get("plain", False))
    paths, _ = runner.run([], [1.0], 1.5)
    first = read_state(paths[1.0])
    if first is None:
        return dict(strategy=strategy["name"], hero=hero, won=False, result="no battle", lines=[])
    planner = Planner(level, mode, strategy, first["spots"], road_points(level))
    lines = []
    t = 1.0
    ended = None
    while t < limit and ended is None:
        times = [round(t + STEP * i, 2) for i in range(int(WINDOW / STEP))]
        paths, _ = runner.run(lines, times, times[-1] + 0.5)
        for now in times:
            if not os.path.exists(paths[now]):
                ended = "stopped"
                break
            state = read_state(paths[now])
            if state is None:
                ended = "left the battle" if os.path.exists(paths[now]) else "stopped"
                break
            if state["won"] or state["lost"]:
                ended = "won" if state["won"] else "lost at " + state["wave"].lower()
                end_time = now
                break
            actions = planner.decide(state, now)
            if actions:
                lines += [(round(now + dt, 2), c) for dt, c in actions]
                t = now + max(STEP, math.ceil((actions[-1][0] + 0.2) / STEP) * STEP)
                break
        else:
            t = times[-1] + STEP
    if ended != "won":
        return dict(strategy=strategy["name"], hero=hero, won=False, result=ended or "timeout", lines=lines)
    final = os.path.join(work, "final.json")
    runner.run(lines, [], end_time + 1.0, final=final)
    state = read_state(final)
    if state is None or not state["won"]:
        return dict(strategy=strategy["name"], hero=hero, won=False, result="not won when replayed", lines=lines)
    return dict(strategy=strategy["name"], hero=hero, won=state["won"], lives=state["lives"],
                seconds=end_time + 1.0, lines=lines, towers=len(state["towers"]))


def write_script(path, level, mode, result):
    names = {0: "campaign", 1: "heroic", 2: "iron"}
    with open(path, "w") as f:
        if result["strategy"] == "plain":
            f.write("# The plain player on level %d in %s mode, written by tools/refplay/plan.py "
                    "(strategy \"plain\").\n" % (level, names[mode]))
            f.write("# The slot: a new one (no star upgrade, no item, its first hero left at home).\n")
            f.write("# seconds: %g\n# lives: %d\n" % (result["seconds"], result["lives"]))
        else:
            f.write("# Reference play of level %d in %s mode, written by tools/refplay/plan.py (strategy \"%s\").\n"
                    % (level, names[mode], result["strategy"]))
            f.write("# The slot: every earlier level won, every star upgrade and two of each backpack item bought, "
                    "the hero below (tests/host/common/refplay_slot.cmake).\n")
            f.write("# hero: %s\n# seconds: %g\n# lives: %d\n" % (result["hero"], result["seconds"], result["lives"]))
        for t, c in result["lines"]:
            f.write("%.2f %s\n" % (t, c))


def outcome(result):
    return "won, %d lives, %g s" % (result["lives"], result["seconds"]) if result["won"] else result["result"]


def parallel(jobs, calls):
    """The results of `calls` (functions without arguments), run `jobs` at a time, in their order."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(call) for call in calls]
        return [f.result() for f in futures]


def plain_table(ostrakal, jobs, assets):
    """Markdown rows: what the plain player achieves on every map in campaign mode."""
    plain = next(s for s in STRATEGIES if s["name"] == "plain")
    with tempfile.TemporaryDirectory(prefix="plain") as tmp:
        results = parallel(jobs, [lambda level=level: plan(ostrakal, level, 0, plain, "", os.path.join(
            tmp, "level%d" % level), assets=assets) for level in range(17)])
    rows = ["| Level | Plain player (campaign) |", "|---|---|"]
    for level, r in enumerate(results):
        rows.append("| %d | %s |" % (level, "won with %d lives" % r["lives"] if r["won"] else r["result"]))
    return "\n".join(rows)


def weak_table(ostrakal, jobs):
    """Markdown rows: the campaign outcome of one level-1 tower of each line on the map's best spot, as the
    weak-defence check plays it (tests/host/weak_defence.cmake) in the harder modes."""
    check = os.path.join(ROOT, "tests", "host", "weak_defence.cmake")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy", OSTRAKAL_SETTINGS_TEST="1")

    def run(level, tmp):
        out = os.path.join(tmp, "weak_%d_0" % level)
        subprocess.run(["cmake", "-DOSTRAKAL=" + ostrakal, "-DLEVEL=%d" % level, "-DMODE=0", "-DOUT=" + out,
                        "-P", check], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            with open(out + ".txt") as f:
                return ", ".join(line.split(" ", 4)[4].replace(":", "").strip() for line in f if line.strip())
        except OSError:
            return "failed"
    with tempfile.TemporaryDirectory(prefix="weak") as tmp:
        cells = parallel(jobs, [lambda level=level: run(level, tmp) for level in range(17)])
    return "\n".join(["| Level | One level-1 tower (campaign) |", "|---|---|"] +
                     ["| %d | %s |" % (level, cell) for level, cell in enumerate(cells)])


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--ostrakal", required=True)
    ap.add_argument("--level", type=int)
    ap.add_argument("--mode", type=int)
    ap.add_argument("--out")
    ap.add_argument("--strategy", action="append", help="only these strategies (names)")
    ap.add_argument("--hero", action="append", help="only these heroes")
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--assets", help="the game's asset folder (to try level data before it is committed)")
    ap.add_argument("--plain-table", action="store_true", help="print the plain player's result on every map")
    ap.add_argument("--weak-table", action="store_true", help="print one level-1 tower's campaign outcomes")
    args = ap.parse_args()
    ostrakal = os.path.abspath(args.ostrakal)
    assets = os.path.abspath(args.assets) if args.assets else None
    if args.plain_table or args.weak_table:
        if args.plain_table:
            print(plain_table(ostrakal, args.jobs, assets))
        if args.weak_table:
            print(weak_table(ostrakal, args.jobs))
        return 0
    if args.level is None or args.mode is None or not args.out:
        ap.error("--level, --mode and --out, or a table")
    if not 0 <= args.level <= 16 or not 0 <= args.mode <= 2:
        ap.error("level 0 to 16, mode 0 to 2")
    strategies = [s for s in STRATEGIES if (s["name"] in args.strategy if args.strategy else not s.get("only_named"))]
    heroes = args.hero or [HEROES[args.level % len(HEROES)]]
    # The plain player takes the new slot's hero.
    tries = [(s, h) for s in strategies for h in ([""] if s.get("plain") else heroes)]
    with tempfile.TemporaryDirectory(prefix="refplay") as tmp:
        results = parallel(args.jobs, [lambda s=s, h=h: plan(ostrakal, args.level, args.mode, s, h, os.path.join(
            tmp, "%s_%s" % (s["name"], h)), assets=assets) for s, h in tries])
    for r in results:
        print("level %d mode %d %-9s %-8s %s" % (args.level, args.mode, r["strategy"], r["hero"], outcome(r)))
    won = [r for r in results if r["won"]]
    if not won:
        return 1
    best = max(won, key=lambda r: (r["lives"], -r["seconds"]))
    write_script(args.out, args.level, args.mode, best)
    print("wrote %s (%s, %s)" % (args.out, best["strategy"], best["hero"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
