#!/usr/bin/env python3
"""The layout check: visits every screen and panel of the game headless and checks, from the scene dump of
each settled screen, that its texts can be read (rules.py). With --gallery it also writes a picture of
every screen into a folder, for a person to look at.

  layout_check.py --ostrakal build/host/ostrakal --screens build/tools/layoutcheck/ostrakal_screens \\
                  [--assets build/assets] [--manifest assets/manifest] [--gallery DIR] [--only NAME ...]

Exits 1 when a rule is broken, a journey cannot be played or a tap finds nothing to hit; 0 otherwise."""

import argparse
import concurrent.futures
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import rules  # noqa: E402
from art import Art  # noqa: E402
from journey import Run  # noqa: E402
from scene import Scene  # noqa: E402
from screens import JOURNEYS  # noqa: E402


def parse_args(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--ostrakal", help="the game's executable")
    p.add_argument("--screens", help="the screen harness (tools/layoutcheck/ostrakal_screens)")
    p.add_argument("--assets", help="the asset tree the game runs on (default: assets/ of the game's build)")
    p.add_argument("--manifest", default=os.path.join(here, "..", "..", "assets", "manifest"),
                   help="the art manifest, for the captions the art prints (default: this tree's)")
    p.add_argument("--out", help="folder for the runs' scripts, settings and dumps (default: a temporary one)")
    p.add_argument("--gallery", help="also write a PNG of every screen into this folder")
    p.add_argument("--only", nargs="*", default=[], help="journeys or screens to visit (default: all)")
    p.add_argument("--jobs", type=int, default=max(1, min(8, os.cpu_count() or 1)), help="runs at once")
    p.add_argument("--list", action="store_true", help="list the journeys and their screens, then stop")
    args = p.parse_args(argv)
    if not args.list and not (args.ostrakal and args.screens):
        p.error("--ostrakal and --screens are needed to visit the screens")
    return args


def main(argv):
    args = parse_args(argv)
    if args.list:
        for journey in JOURNEYS:
            print("%-16s %s" % (journey.name, " ".join(journey.captures())))
        return 0
    journeys = [j for j in JOURNEYS
                if not args.only or j.name in args.only or set(j.captures()) & set(args.only)]
    if not journeys:
        print("layout check: nothing matches --only %s" % " ".join(args.only))
        return 1
    assets = args.assets or os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(args.ostrakal))), "assets")
    art = Art(assets, args.manifest)
    out = args.out or tempfile.mkdtemp(prefix="layout_check.")
    gallery = os.path.abspath(args.gallery) if args.gallery else None
    if gallery:
        os.makedirs(gallery, exist_ok=True)
    game, harness = os.path.abspath(args.ostrakal), os.path.abspath(args.screens)
    runs = [Run(j, os.path.join(os.path.abspath(out), j.name), game, harness, gallery) for j in journeys]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        played = list(pool.map(lambda r: r.play(art), runs))

    violations, errors, screens = [], [], 0
    for run, captures in zip(runs, played):
        errors += run.errors
        for k, old, new in run.aimed:
            print("note: %s tap %d missed at %s and was aimed at %s" % (run.journey.name, k, old, new))
        for capture in captures:
            if args.only and run.journey.name not in args.only and capture not in args.only:
                continue
            with open(run.dump_path(capture)) as f:
                scene = Scene(json.load(f), art)
            screens += 1
            violations += rules.check(capture, scene)
    for v in violations:
        print(v)
    for e in errors:
        print("error: %s" % e)
    print("layout check: %d screens, %d violations, %d errors%s" %
          (screens, len(violations), len(errors), (", pictures in %s" % gallery) if gallery else ""))
    return 1 if violations or errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
