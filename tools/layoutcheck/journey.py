"""A journey: one headless run of the game from a prepared settings file, tapping its way through screens and
capturing each one once it has settled.

Every tap names the node it means to hit. The script taps a fixed point (the journey's own, so a run needs
no look at the screen), and a scene dump taken in the same frame shows whether that point lies on the
node; when it does not (the art moved it), the tap is aimed at the node from that dump and the run starts
again from the top, until every tap hits."""

import json
import os
import plistlib
import subprocess

from art import Rect
from scene import Scene

STEP = 1.0 / 60.0


class Match:
    """Which node a tap means: the n-th shown node (in drawing order) that the predicate accepts."""

    def __init__(self, what, predicate, nth=0):
        self.what = what
        self.predicate = predicate
        self.nth = nth

    def find(self, scene):
        found = scene.find(lambda n: n.shown() and self.predicate(n))
        return found[self.nth] if len(found) > self.nth else None


def frame(name, nth=0, flipped=None):
    return Match("frame %s" % name, lambda n: n.frame == name and (flipped is None or n.flipped == flipped), nth)


def named(name, nth=0):
    return Match("node '%s'" % name, lambda n: n.name == name, nth)


def picture_in(cls, nth=0):
    """The first picture inside the n-th shown node of a class (or of any class in a set): a flag's picture,
    a monster's body."""
    classes = {cls} if isinstance(cls, str) else set(cls)

    def pick(scene):
        owners = scene.find(lambda n: n.shown() and n.cls in classes)
        if len(owners) <= nth:
            return None
        inside = [n for n in scene.find(lambda n: n.shown() and n.frame) if owners[nth] in n.ancestors()]
        return inside[0] if inside else None

    m = Match("the picture of %s #%d" % ("/".join(sorted(classes)), nth), None, nth)
    m.find = pick
    return m


class Tap:
    """A tap on `target` (a Match), or on a bare point of the screen when the target is None."""

    def __init__(self, target, point, at=(0.5, 0.5), area=(0.0, 0.0, 1.0, 1.0)):
        self.target = target
        self.point = point  # the journey's own point, in design points
        self.at = at        # where to aim on the node, as fractions of its box
        self.area = area    # the part of the node's box that takes the tap, as fractions


class Again:
    """A second tap where the last tap went (a panel icon's confirming tap)."""


class Key:
    def __init__(self, key):
        self.key = key


class Wait:
    def __init__(self, seconds):
        self.seconds = seconds


class Capture:
    def __init__(self, name):
        self.name = name


class Journey:
    def __init__(self, name, settings, steps, args=(), harness=False):
        self.name = name
        self.settings = settings
        self.steps = steps
        self.args = list(args)
        self.harness = harness

    def captures(self):
        return [s.name for s in self.steps if isinstance(s, Capture)]


class Run:
    """One journey played: its captures' dumps (and pictures) in a folder of its own."""

    def __init__(self, journey, folder, game, harness, gallery=None):
        self.journey = journey
        self.folder = folder
        self.binary = harness if journey.harness else game
        self.gallery = gallery
        self.art = None
        self.aimed = []   # (tap index, old point, new point)
        self.errors = []

    def play(self, art):
        """Plays the journey until every tap hits; returns the capture names whose dumps were written."""
        self.art = art
        os.makedirs(self.folder, exist_ok=True)
        points = [s.point for s in self.journey.steps if isinstance(s, Tap)]
        for _ in range(len(points) + 1):
            if not self._run(points):
                return []
            miss = self._first_miss(points)
            if miss is None:
                return self.journey.captures()
            if miss < 0:
                return []
        self.errors.append("%s: the taps did not settle" % self.journey.name)
        return []

    def dump_path(self, capture):
        return os.path.join(self.folder, capture + ".json")

    def _script(self, points):
        lines, t, k = [], 1.0, 0
        for step in self.journey.steps:
            if isinstance(step, Wait):
                t += step.seconds
            elif isinstance(step, Tap):
                x, y = points[k]
                lines.append("%.4f dump %s" % (t, os.path.join(self.folder, "aim%02d.json" % k)))
                lines.append("%.4f tap %.1f %.1f" % (t, x, y))
                k += 1
                t += 3 * STEP
            elif isinstance(step, Again):
                x, y = points[k - 1]
                lines.append("%.4f tap %.1f %.1f" % (t, x, y))
                t += 3 * STEP
            elif isinstance(step, Key):
                lines.append("%.4f key %s" % (t, step.key))
                t += 3 * STEP
            elif isinstance(step, Capture):
                lines.append("%.4f dump %s" % (t, self.dump_path(step.name)))
                if self.gallery:
                    lines.append("%.4f shot %s" % (t, os.path.join(self.gallery, step.name + ".png")))
        return lines, t + 0.1

    def _run(self, points):
        lines, end = self._script(points)
        script = os.path.join(self.folder, "script.txt")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        settings = os.path.join(self.folder, "settings.plist")
        for stale in (settings, settings + ".bak", settings + ".lock"):
            if os.path.exists(stale):
                os.remove(stale)
        with open(settings, "wb") as f:
            plistlib.dump(self.journey.settings, f, fmt=plistlib.FMT_XML)
        command = [self.binary, "--headless", "--seconds", "%.3f" % end, "--script", script, "--settings", settings]
        command += self.journey.args
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        done = subprocess.run(command, cwd=self.folder, env=env, capture_output=True, text=True)
        if done.returncode != 0:
            self.errors.append("%s: %s exited with %d:\n%s" % (self.journey.name, " ".join(command), done.returncode,
                                                               (done.stderr or done.stdout)[-2000:]))
            return False
        return True

    def _first_miss(self, points):
        """The first tap whose point misses its node (re-aimed in `points`), None when all hit, -1 on error."""
        taps = [s for s in self.journey.steps if isinstance(s, Tap)]
        for k, tap in enumerate(taps):
            if tap.target is None:
                continue
            with open(os.path.join(self.folder, "aim%02d.json" % k)) as f:
                scene = Scene(json.load(f), self.art)
            node = tap.target.find(scene)
            if node is None:
                self.errors.append("%s: tap %d finds no %s on the screen" % (self.journey.name, k, tap.target.what))
                return -1
            u0, v0, u1, v1 = tap.area
            area = node.world.rect(Rect(u0 * node.width, v0 * node.height, u1 * node.width, v1 * node.height))
            if area.contains_point(*points[k]):
                continue
            aim = node.world.apply(tap.at[0] * node.width, tap.at[1] * node.height)
            aim = (round(aim[0], 1), round(aim[1], 1))
            self.aimed.append((k, points[k], aim))
            points[k] = aim
            return k
        return None
