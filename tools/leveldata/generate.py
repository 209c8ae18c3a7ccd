#!/usr/bin/env python3
"""Builds the level route files and wave files from the tables in levels.py.

    python3 tools/leveldata/generate.py            # writes assets/data/level*.plist
    python3 tools/leveldata/generate.py --check    # writes, then reads them back and checks them
    python3 tools/leveldata/generate.py --table    # prints the difficulty table of docs/level-data.md
    python3 tools/leveldata/generate.py --table --plain FILE    # with the plain player's column (FILE holds
                                                                # the rows of tools/refplay/plan.py --plain-table)

Roads are authored as control polylines in map coordinates. Each is rounded at its
corners, resampled at an even step, and split into side-by-side lanes (one path per
lane, all lanes of a road with the same number of points, so an index means the same
stretch of road on every lane). Levels 0 to 12 store their points before the map's
transform (the game maps x * 1.15, y * 1.2 + 50), so those are written inverted.
Standard library only.
"""

import argparse
import math
import os
import plistlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levels  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MAP_W, MAP_H = 1200.0, 1000.0
EDGE_NEAR, ENTRY = 80.0, 25.0  # flags this close to an edge get roads that start this far beyond it
SPOT_CLEARANCE = 44.0  # no lane may run closer than this over a build spot
# A barracks stands at BARRACKS_AT on its spot and sends its soldiers to POSTS (in the tower's space); a
# soldier engages monsters strictly within 50, so some lane must pass within POST_REACH of one of the posts.
BARRACKS_AT = (0.0, 20.0)
POSTS = ((40.0, -30.0), (-40.0, -30.0), (0.0, -40.0))
POST_REACH = 40.0
EXIT_BEYOND = 50.0    # paths end at least this far outside the map


# ---------------------------------------------------------------- geometry

def chaikin(points, rounds):
    """Corner cutting that keeps both end points."""
    for _ in range(rounds):
        out = [points[0]]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            out.append((0.75 * x0 + 0.25 * x1, 0.75 * y0 + 0.25 * y1))
            out.append((0.25 * x0 + 0.75 * x1, 0.25 * y0 + 0.75 * y1))
        out.append(points[-1])
        points = out
    return points


def resample(points, step):
    """Points every `step` units along the polyline; the last point is kept exactly."""
    segs = list(zip(points, points[1:]))
    total = sum(math.dist(a, b) for a, b in segs)
    count = max(1, round(total / step))
    step = total / count
    out = [points[0]]
    walked, target = 0.0, step
    for a, b in segs:
        length = math.dist(a, b)
        while length > 0 and target <= walked + length + 1e-9 and len(out) < count:
            t = (target - walked) / length
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            target += step
        walked += length
    out.append(points[-1])
    return out


def lanes(center, offsets):
    """One path per offset, shifted along the road's left-hand normal."""
    n = len(center)
    normals = []
    for i in range(n):
        a = center[max(0, i - 1)]
        b = center[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1.0
        normals.append((-dy / length, dx / length))
    return [[(p[0] + nx * off, p[1] + ny * off) for p, (nx, ny) in zip(center, normals)] for off in offsets]


def lead_in(points):
    """A road whose first point lies near a map edge starts beyond that edge, so monsters walk in."""
    x, y = points[0]
    gaps = [(x, (-ENTRY, y)), (MAP_W - x, (MAP_W + ENTRY, y)), (y, (x, -ENTRY)), (MAP_H - y, (x, MAP_H + ENTRY))]
    gap, outside = min(gaps)
    return [outside] + points if gap < EDGE_NEAR else points


def pin_corners(points, reach):
    """Adds a point `reach` before and after every inner corner (at most a third of each side), so that the
    rounding cuts that corner only within `reach` of it: for roads that bend close around build spots."""
    out = [points[0]]
    for a, b, c in zip(points, points[1:], points[2:]):
        for end in (a, c):
            t = min(reach, math.dist(b, end) / 3.0) / (math.dist(b, end) or 1.0)
            pin = (b[0] + (end[0] - b[0]) * t, b[1] + (end[1] - b[1]) * t)
            if end is c:
                out.append(b)
            out.append(pin)
    out.append(points[-1])
    return out


def build_road(road, step):
    points = lead_in([tuple(map(float, p)) for p in road["points"]])
    if "corner" in road:
        points = pin_corners(points, road["corner"])
    center = resample(chaikin(points, 3), step)
    return lanes(center, road.get("lanes", levels.LANES))


def seg_dist(p, a, b):
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    den = dx * dx + dy * dy
    t = 0.0 if den == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / den))
    return math.dist(p, (ax + dx * t, ay + dy * t))


def path_dist(p, path):
    return min(seg_dist(p, a, b) for a, b in zip(path, path[1:]))


# ---------------------------------------------------------------- files

def to_file(level, p):
    if level <= 12:
        return (round(p[0] / 1.15, 3), round((p[1] - 50.0) / 1.2, 3))
    return (round(p[0], 3), round(p[1], 3))


def from_file(level, x, y):
    if level <= 12:
        return (x * 1.15, y * 1.2 + 50.0)
    return (x, y)


def route_table(level):
    route = levels.ROUTES[level]
    step = route.get("step", levels.STEP)
    return [build_road(road, step) for road in route["roads"]]


def write_plist(path, value):
    with open(path, "wb") as f:
        plistlib.dump(value, f, fmt=plistlib.FMT_XML, sort_keys=True)


def write_level(level, out_dir):
    table = route_table(level)
    roads = [[[dict(zip(("x", "y"), to_file(level, p))) for p in path] for path in road] for road in table]
    write_plist(os.path.join(out_dir, "level%d_paths.plist" % level), {"paths": roads})
    for mode in range(3):
        data, waves = levels.make_waves(level, mode, [len(r) for r in table])
        body = {
            "data": [data],
            "monsters": [[[{"type": t, "road": r, "path": p} for (t, r, p) in group] for group in wave]
                         for wave in waves],
        }
        write_plist(os.path.join(out_dir, "level%d_%d_monsters.plist" % (level, mode)), body)


# ---------------------------------------------------------------- self-check

def read_routes(level, out_dir):
    with open(os.path.join(out_dir, "level%d_paths.plist" % level), "rb") as f:
        root = plistlib.load(f)
    return [[[from_file(level, float(pt["x"]), float(pt["y"])) for pt in path] for path in road]
            for road in root["paths"]]


def off_map(p, margin=EXIT_BEYOND):
    return p[0] < -margin or p[0] > MAP_W + margin or p[1] < -margin or p[1] > MAP_H + margin


def on_map(x, y):
    return 0.0 <= x <= MAP_W and 0.0 <= y <= MAP_H


def spot_figures(x, y, lanes):
    """How close the nearest lane runs to the spot, and to the nearest of a barracks' posts on it."""
    clearance = min(path_dist((x, y), lane) for lane in lanes)
    posts = [(x + BARRACKS_AT[0] + px, y + BARRACKS_AT[1] + py) for px, py in POSTS]
    reach = min(path_dist(post, lane) for post in posts for lane in lanes)
    return clearance, reach


def check_spots(spots, paths):
    """One log row per spot with its figures, and the errors: spots a lane runs over, spots whose barracks
    posts no lane passes. A spot off the map (never on the screen, never tapped) is shown but not held
    to the rules."""
    lanes = [path for road in paths for path in road]
    rows, crowded, unreached = [], [], []
    for tag, x, y in spots:
        clearance, reach = spot_figures(x, y, lanes)
        rows.append("  spot t%d (%d, %d): nearest lane %.0f from the spot, %.0f from a barracks post%s" % (
            tag, x, y, clearance, reach, "" if on_map(x, y) else " (off the map)"))
        if not on_map(x, y):
            continue
        if clearance < SPOT_CLEARANCE:
            crowded.append("t%d %.0f" % (tag, clearance))
        if reach > POST_REACH:
            unreached.append("t%d %.0f" % (tag, reach))
    errors = []
    if crowded:
        errors.append("spots on the road (a lane within %.0f): %s" % (SPOT_CLEARANCE, ", ".join(crowded)))
    if unreached:
        errors.append("spots out of reach (no lane within %.0f of a barracks post): %s" % (
            POST_REACH, ", ".join(unreached)))
    return rows, errors


def check_level(level, out_dir, log):
    errors = []
    route = levels.ROUTES[level]
    paths = read_routes(level, out_dir)
    flags = levels.LEVELS[level]["flags"]
    for r, road in enumerate(paths):
        for k, path in enumerate(road):
            if len(path) < 2 or path[0] == path[1]:
                errors.append("road %d path %d: fewer than two distinct first points" % (r, k))
            if any(a == b for a, b in zip(path, path[1:])):
                errors.append("road %d path %d: repeated consecutive point" % (r, k))
            gaps = [math.dist(a, b) for a, b in zip(path, path[1:])]
            if max(gaps) > 25.0:
                errors.append("road %d path %d: gap of %.1f" % (r, k, max(gaps)))
            if route.get("ends_at_exit"):
                end_gap = math.dist(path[-1], levels.LEVELS[level]["exit"])
                if end_gap > 15.0:
                    errors.append("road %d path %d: ends %.0f away from the exit marker" % (r, k, end_gap))
            elif not off_map(path[-1]):
                errors.append("road %d path %d: ends on the map at (%.0f, %.0f)" % (r, k, *path[-1]))
        start = road[0][0]
        src = route["roads"][r].get("from")
        anchor = flags[src] if isinstance(src, int) else src
        if math.dist(start, anchor) > 110.0:
            errors.append("road %d starts %.0f away from its source" % (r, math.dist(start, anchor)))
    exit_pt = levels.LEVELS[level]["exit"]
    exit_gap = min(path_dist(exit_pt, road[0]) for road in paths)
    if exit_gap > 60.0:
        errors.append("no road passes the exit marker (closest %.0f)" % exit_gap)

    spot_rows, spot_errors = check_spots(levels.LEVELS[level]["spots"], paths)
    log += spot_rows
    errors += spot_errors
    if level == 15:
        # The level-16 map plays on these roads with spots of its own.
        rows, level16_errors = check_spots(levels.LEVEL16_SPOTS, paths)
        log += ["  level-16 " + row.lstrip() for row in rows]
        errors += ["level 16: " + e for e in level16_errors]

    # Waves: every entry must name a real road and path; codes by region; bosses only where they belong.
    allowed = levels.region_codes(level)
    for mode in range(3):
        with open(os.path.join(out_dir, "level%d_%d_monsters.plist" % (level, mode)), "rb") as f:
            root = plistlib.load(f)
        data = root["data"][0]
        waves = root["monsters"]
        if len(waves) < int(data["wave"]):
            errors.append("mode %d: %d waves for a count of %s" % (mode, len(waves), data["wave"]))
        for w, wave in enumerate(waves):
            for group in wave:
                for e in group:
                    t, r, k = int(e["type"]), int(e["road"]), int(e["path"])
                    if r >= len(paths) or k >= len(paths[r]):
                        errors.append("mode %d wave %d: road %d path %d missing" % (mode, w, r, k))
                    if t not in allowed:
                        errors.append("mode %d wave %d: code %d outside the region" % (mode, w, t))
                    if w == 0 and r not in levels.first_wave_roads(level):
                        errors.append("mode %d: first wave uses road %d, whose flag does not run yet" % (mode, r))
        errors += levels.check_boss_room(level, mode, waves, paths)
        log.append("  mode %d: gold %d life %d waves %d groups %d monsters %d" % (
            mode, data["gold"], data["life"], data["wave"], sum(len(w) for w in waves),
            sum(len(g) for w in waves for g in w)))
    counts = "/".join(str(len(road)) for road in paths)
    points = "/".join(str(len(road[0])) for road in paths)
    log.insert(0, "level %d: %d roads, paths per road %s, points %s" % (level, len(paths), counts, points))
    return errors


# ---------------------------------------------------------------- difficulty table

MODE_NAMES = ("Campaign", "Heroic", "Iron")
BOSS_NAMES = {levels.GENIE: "genie", levels.GREAT_APE: "great ape"}


def strength(waves):
    """The sum of the monsters' strength figures (levels.THREAT) over every entry, and the bosses apart."""
    total, bosses = 0.0, []
    for wave in waves:
        for group in wave:
            for code, _, _ in group:
                if code in BOSS_NAMES:
                    bosses.append(BOSS_NAMES[code])
                else:
                    total += levels.THREAT[code]
    return total, bosses


def read_plain(path):
    """The plain player's result per map from the markdown rows of tools/refplay/plan.py --plain-table."""
    results = {}
    with open(path) as f:
        for line in f:
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if len(cells) == 2 and cells[0].isdigit():
                results[int(cells[0])] = cells[1]
    return results


def difficulty_table(chosen, plain=None):
    """Markdown: per level, each mode's start gold / lives / waves / strength (the files as generate writes them),
    and with `plain` (map -> text) the plain player's campaign result; the level-16 map, which plays level 15's
    files, gets a row of its own for it."""
    heads = list(MODE_NAMES) + (["Plain player (campaign)"] if plain is not None else [])
    rows = ["| Level | " + " | ".join(heads) + " |", "|---|" + "---|" * len(heads)]
    for level in chosen:
        lanes = [len(road) for road in route_table(level)]
        cells = []
        for mode in range(len(MODE_NAMES)):
            data, waves = levels.make_waves(level, mode, lanes)
            total, bosses = strength(waves)
            boss = "".join(" + " + b for b in sorted(set(bosses)))
            cells.append("%d / %d / %d / %d%s" % (data["gold"], data["life"], data["wave"], round(total), boss))
        if plain is not None:
            cells.append(plain.get(level, "?"))
        rows.append("| %d | %s |" % (level, " | ".join(cells)))
    if plain is not None and 15 in chosen:
        rows.append("| 16 | %s | %s |" % (" | ".join(["as 15"] * len(MODE_NAMES)), plain.get(16, "?")))
    return "\n".join(rows)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(REPO, "assets", "data"))
    ap.add_argument("--check", action="store_true", help="read the written files back and check them")
    ap.add_argument("--level", type=int, action="append", help="only this level (repeatable)")
    ap.add_argument("--table", action="store_true", help="print the difficulty table (markdown) and write nothing")
    ap.add_argument("--plain", help="with --table: the plain player's rows (tools/refplay/plan.py --plain-table)")
    args = ap.parse_args()
    chosen = args.level or sorted(levels.ROUTES)
    if args.table:
        print(difficulty_table(chosen, read_plain(args.plain) if args.plain else None))
        return 0
    os.makedirs(args.out, exist_ok=True)
    for level in chosen:
        write_level(level, args.out)
    if not args.check:
        return 0
    failed = 0
    for level in chosen:
        log = []
        errors = check_level(level, args.out, log)
        print("\n".join(log))
        for e in errors:
            print("  ERROR " + e)
        failed += bool(errors)
    print("%d of %d levels with errors" % (failed, len(chosen)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
