"""A scene dump as the check sees it: every node with its transform to the screen, in drawing order, and the
things drawn: pictures (sprites and progress timers with a picture) and texts (labels, and the captions that
the art prints on pictures)."""

import math

from art import Rect

SCREEN = Rect(0, 0, 1200, 640)


class Affine:
    """x' = a x + c y + tx, y' = b x + d y + ty (the engine's AffineTransform)."""

    __slots__ = ("a", "b", "c", "d", "tx", "ty")

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, tx=0.0, ty=0.0):
        self.a, self.b, self.c, self.d, self.tx, self.ty = a, b, c, d, tx, ty

    def __mul__(self, o):
        return Affine(self.a * o.a + self.c * o.b, self.b * o.a + self.d * o.b, self.a * o.c + self.c * o.d,
                      self.b * o.c + self.d * o.d, self.a * o.tx + self.c * o.ty + self.tx,
                      self.b * o.tx + self.d * o.ty + self.ty)

    def apply(self, x, y):
        return (self.a * x + self.c * y + self.tx, self.b * x + self.d * y + self.ty)

    def rect(self, r):
        """The axis-aligned box round the rectangle's image."""
        points = self.quad(r)
        return Rect(min(p[0] for p in points), min(p[1] for p in points), max(p[0] for p in points),
                    max(p[1] for p in points))

    def quad(self, r):
        """The rectangle's image: its four corners in order round it."""
        return [self.apply(r.x0, r.y0), self.apply(r.x1, r.y0), self.apply(r.x1, r.y1), self.apply(r.x0, r.y1)]


def quads_meet(a, b, slack=0.0):
    """Two convex quadrangles overlap by more than `slack` across every separating axis of either."""
    for quad in (a, b):
        for i in range(4):
            (x0, y0), (x1, y1) = quad[i], quad[(i + 1) % 4]
            nx, ny = y0 - y1, x1 - x0
            length = math.hypot(nx, ny)
            if length == 0:
                continue
            nx, ny = nx / length, ny / length
            pa = [x * nx + y * ny for x, y in a]
            pb = [x * nx + y * ny for x, y in b]
            if min(max(pa), max(pb)) - max(min(pa), min(pb)) <= slack:
                return False
    return True


def rect_quad(r):
    return [(r.x0, r.y0), (r.x1, r.y0), (r.x1, r.y1), (r.x0, r.y1)]


def _translation(x, y):
    return Affine(tx=x, ty=y)


class Node:
    def __init__(self, raw, parent):
        self.raw = raw
        self.parent = parent
        self.cls = raw.get("class", "")
        self.name = raw.get("name", "")
        self.tag = raw.get("tag", -1)
        self.width = float(raw.get("width") or 0)
        self.height = float(raw.get("height") or 0)
        self.frame = raw.get("frame") or ""
        self.text = raw.get("text")
        self.visible = bool(raw.get("visible", True))
        self.opacity = int(raw.get("opacity", 255))
        self.flipped = bool(raw.get("flipX")) or bool(raw.get("flipY"))
        self.children = [Node(c, self) for c in raw.get("children", [])]
        self.world = Affine()
        self.order = -1  # place in drawing order

    def to_parent(self, ignore_anchor):
        r = self.raw
        ax = float(r.get("anchorX") or 0) * self.width
        ay = float(r.get("anchorY") or 0) * self.height
        x, y = float(r.get("x") or 0), float(r.get("y") or 0)
        if ignore_anchor:
            x, y = x + ax, y + ay
        rot = math.radians(float(r.get("rotation") or 0))
        sx, sy = float(r.get("scaleX", 1)), float(r.get("scaleY", 1))
        rs = Affine(math.cos(rot) * sx, -math.sin(rot) * sx, math.sin(rot) * sy, math.cos(rot) * sy)
        return _translation(x, y) * rs * _translation(-ax, -ay)

    def path(self):
        parts = []
        node = self
        while node is not None:
            label = node.cls
            if node.name and node.name != node.cls:
                label += "'%s'" % node.name
            parts.append(label)
            node = node.parent
        return "/".join(reversed(parts[:-1])) if len(parts) > 1 else parts[0]

    def ancestors(self):
        node = self.parent
        while node is not None:
            yield node
            node = node.parent

    def shown(self):
        """Visible and not faded out, and so is every ancestor."""
        node = self
        while node is not None:
            if not node.visible or node.opacity == 0:
                return False
            node = node.parent
        return True


def _place(node, parent_world):
    """The node's transform to the screen. Layers and scenes place their corner, not their anchor, at their
    position; the dump does not say which nodes do, so the children's dumped screen positions decide."""
    candidates = [parent_world * node.to_parent(False)]
    if node.children and (node.width or node.height):
        candidates.append(parent_world * node.to_parent(True))

    def error(world):
        total = 0.0
        for child in node.children:
            px, py = world.apply(float(child.raw.get("x") or 0), float(child.raw.get("y") or 0))
            total += abs(px - float(child.raw.get("worldX") or 0)) + abs(py - float(child.raw.get("worldY") or 0))
        return total

    node.world = min(candidates, key=error) if len(candidates) > 1 else candidates[0]
    for child in node.children:
        _place(child, node.world)


class Picture:
    """Something drawn with a picture: its painted part on screen (`quad`) and the box round it (`rect`)."""

    def __init__(self, node, quad):
        self.node = node
        self.quad = quad
        self.rect = Rect(min(p[0] for p in quad), min(p[1] for p in quad), max(p[0] for p in quad),
                         max(p[1] for p in quad))


class Text:
    """Words on screen: a label, or a picture's caption."""

    def __init__(self, node, quad, text, caption=False, cut=False):
        self.node = node
        self.quad = quad
        self.rect = Rect(min(p[0] for p in quad), min(p[1] for p in quad), max(p[0] for p in quad),
                         max(p[1] for p in quad))
        self.text = text
        self.caption = caption  # printed by the art on `node`'s picture
        self.cut = cut          # a label whose lines run out of its own text box
        self.base = None        # the Picture it sits on

    def describe(self):
        what = "caption" if self.caption else "label"
        return '%s "%s" %s' % (what, self.text.replace("\n", " ")[:40], self.rect)


class Scene:
    """One dump, flattened: pictures and texts in the order they are drawn."""

    def __init__(self, dump, art):
        self.root = Node(dump["scene"], None)
        self.paused = dump.get("paused", False)
        _place(self.root, Affine())
        self.drawn = []  # Pictures and Texts in drawing order
        self.pictures_by_node = {}
        self._art = art
        self._order = -1
        self._walk(self.root)

    def nodes(self):
        stack = [self.root]
        while stack:
            node = stack.pop()
            yield node
            stack.extend(reversed(node.children))

    def find(self, match):
        """The shown nodes that `match` accepts, in drawing order."""
        return [n for n in sorted(self.nodes(), key=lambda n: n.order) if n.order >= 0 and match(n)]

    def _walk(self, node):
        if not node.visible or node.opacity == 0:
            return
        below = [c for c in node.children if int(c.raw.get("z", 0)) < 0]
        above = [c for c in node.children if int(c.raw.get("z", 0)) >= 0]
        for child in below:
            self._walk(child)
        self._draw(node)
        for child in above:
            self._walk(child)

    def _draw(self, node):
        node.order = self._next_order()
        if node.text is not None:
            if node.text.strip():
                self.drawn.append(self._label(node))
            return
        if not node.frame or node.width <= 0 or node.height <= 0:
            return
        if "percentage" in node.raw and float(node.raw.get("percentage") or 0) <= 0:
            return
        part = self._art.painted_part(node.frame, node.width, node.height)
        if node.flipped:
            part = _mirrored(part, node, node.width, node.height)
        picture = Picture(node, node.world.quad(part))
        self.drawn.append(picture)
        self.pictures_by_node[id(node)] = picture
        for caption in self._art.captions.get(node.frame, []):
            box = caption.rect
            if node.flipped:
                box = _mirrored(box, node, node.width, node.height)
            self.drawn.append(Text(node, node.world.quad(box), caption.text, caption=True))

    def _next_order(self):
        self._order += 1
        return self._order

    def _label(self, node):
        box = Rect(0, 0, node.width, node.height)
        ink = node.raw.get("inkRect")
        cut = False
        if ink:
            x, y, w, h = (float(v) for v in ink)
            inked = Rect(x, y, x + w, y + h)
            cut = not inked.inside(box, 1.0)
            # What is drawn is what lies inside the box.
            box = Rect(max(box.x0, inked.x0), max(box.y0, inked.y0), min(box.x1, inked.x1), min(box.y1, inked.y1))
        return Text(node, node.world.quad(box), node.text, cut=cut)


def _mirrored(rect, node, width, height):
    r = rect
    if node.raw.get("flipX"):
        r = Rect(width - r.x1, r.y0, width - r.x0, r.y1)
    if node.raw.get("flipY"):
        r = Rect(r.x0, height - r.y1, r.x1, height - r.y0)
    return r
