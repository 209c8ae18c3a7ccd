"""The layout rules, checked on one settled screen.

Texts are labels and the captions the art prints on its pictures. A text wholly off screen is not shown (a
panel parked outside the view) and is not checked.

  on-screen  a shown text lies on the screen, not cut by its edge
  inside     a label lies inside the picture it sits on, and its lines inside its own text box
  overlap    no two shown texts overlap
  covered    no picture other than the text's own lies on its words: drawn after the picture the text sits
             on, such a picture either covers the words or has them printed over it
  mirrored   no caption is drawn flipped (its words would read mirrored or upside down)

The picture a label sits on is the topmost picture under the label's centre that is drawn before it: within
its nearest ancestor that has a picture (its board or button, or a badge on that board) when it has one.
A caption sits on its own picture. Rectangles are the painted parts of the pictures, so a picture's
transparent margin covers nothing."""

import fnmatch
import re

from art import Rect
from scene import SCREEN, Picture, Text, quads_meet

PANEL_SHARE = 0.5  # a picture over this share of the screen is a panel: what lies under it is behind it
SLACK = 2.0  # points a text may touch its neighbours or its board's edge by, for anti-aliased edges


class Violation:
    def __init__(self, screen, rule, text, detail):
        self.screen = screen
        self.rule = rule
        self.text = text
        self.detail = detail

    def __str__(self):
        return "%s: %s: %s %s (%s)" % (self.screen, self.rule, self.text.describe(), self.detail,
                                       self.text.node.path())


# Exceptions: a screen pattern, a rule, the words of the text (a regular expression matched in full) and why
# the rule does not hold for them there. Nothing else is exempt.
EXCEPTIONS = [
    {"screens": "*", "rule": "covered", "text": "Ostrakal",
     "why": "the logo's looping shine glints over the logo, its name included"},
    {"screens": "*", "rule": "covered", "text": "EXIT",
     "why": "the exit marker stands on the battle map; the hero, the monsters and the map's overlays pass over it "
            "as over everything on the map"},
]


def _exempt(violation, exceptions):
    for entry in exceptions:
        if (fnmatch.fnmatch(violation.screen, entry["screens"]) and entry["rule"] == violation.rule
                and re.fullmatch(entry["text"], violation.text.text)):
            return True
    return False


def _is_under(node, ancestor):
    return any(a is ancestor for a in node.ancestors())


# Pictures that are the screen's backdrop (wallpapers, the battle maps): no text belongs on them.
BACKDROPS = ["mainmenu_bg.png", "MapBackground.png", "encyclopedia_bgTile.png", "heroroom_base.png", "inaps_BG.png",
             "Stage_*.png"]
# Pictures that are pieces of a larger board, laid side by side by the screen that builds it: the framed board
# of the options and defeat panels, the tips book, the upgrade tree's banner, the encyclopedia's open book
# and the credits' tiles. The touching pieces under a text are its board.
PIECES = ["options_chain.png", "options_tile*.png", "encyclopedia_tips_*.png", "upgrades_bg2_tile*.png",
          "encyclopedia_book_pg.png", "credits_tile*.png"]


def _is(picture, patterns):
    return any(fnmatch.fnmatch(picture.node.frame, p) for p in patterns)


class Board:
    """The picture a text sits on, or the touching pieces of a board laid from pieces."""

    def __init__(self, pictures):
        self.pictures = pictures
        self.ids = {id(p) for p in pictures}
        self.frame = pictures[0].node.frame

    def holds(self, quad):
        """The quadrangle lies on the board (on its pieces together), to within SLACK."""
        grown = [Rect(p.rect.x0 - SLACK, p.rect.y0 - SLACK, p.rect.x1 + SLACK, p.rect.y1 + SLACK)
                 for p in self.pictures]
        steps = 12 if len(self.pictures) > 1 else 1
        (ax, ay), (bx, by), (cx, cy), (dx, dy) = quad
        for i in range(steps + 1):
            for j in range(steps + 1):
                u, v = i / steps, j / steps
                x = (ax * (1 - u) + bx * u) * (1 - v) + (dx * (1 - u) + cx * u) * v
                y = (ay * (1 - u) + by * u) * (1 - v) + (dy * (1 - u) + cy * u) * v
                if not any(g.contains_point(x, y) for g in grown):
                    return False
        return True

    def describe(self):
        if len(self.pictures) == 1:
            return "%s %s" % (self.frame, self.pictures[0].rect)
        return "the board of %d pieces" % len(self.pictures)


def _is_under(node, ancestor):
    return any(a is ancestor for a in node.ancestors())


def _board(text, pictures, index):
    """The board the text sits on (see the module's comment); None when nothing lies under it."""
    if text.caption:
        own = next((p for p in pictures if p.node is text.node), None)
        return Board([own]) if own else None
    owner = None
    for ancestor in text.node.ancestors():
        owner = next((p for p in pictures if p.node is ancestor), None)
        if owner:
            break
    cx, cy = text.rect.centre()
    area = text.rect.w * text.rect.h
    best = None
    for picture in pictures:
        if index[id(picture)] > index[id(text)]:
            break
        if not picture.rect.contains_point(cx, cy):
            continue
        if owner and picture is not owner and not _is_under(picture.node, owner.node):
            continue
        # A board is larger than the words on it; a smaller picture under them is a neighbour they run over.
        if picture.rect.w * picture.rect.h < area and not _is(picture, PIECES):
            continue
        best = picture
    best = best or owner
    if best is None or not _is(best, PIECES):
        return Board([best]) if best else None
    # The pieces touching it, and the pieces touching those, drawn under the text beside it.
    parent = best.node.parent
    pieces = [p for p in pictures
              if p.node.parent is parent and _is(p, PIECES) and index[id(p)] < index[id(text)]]
    board, todo = [best], [best]
    while todo:
        piece = todo.pop()
        for other in pieces:
            if other not in board and other.rect.touches(piece.rect, SLACK):
                board.append(other)
                todo.append(other)
    return Board(sorted(board, key=lambda p: index[id(p)]))


def check(screen, scene, exceptions=EXCEPTIONS):
    drawn = scene.drawn
    index = {id(item): i for i, item in enumerate(drawn)}
    pictures = [d for d in drawn if isinstance(d, Picture)]
    texts = [d for d in drawn if isinstance(d, Text) and d.node.shown() and d.rect.intersects(SCREEN)]
    # A panel over most of the screen (a modal one) puts what it lies on behind it: the texts under it, wholly or
    # in part, are the screen below the panel, not the panel's.
    panels = [p for p in pictures if p.rect.w * p.rect.h >= PANEL_SHARE * SCREEN.w * SCREEN.h and not _is(p, BACKDROPS)]
    texts = [t for t in texts
             if not any(index[id(p)] > index[id(t)] and t.rect.intersects(p.rect) for p in panels)]
    found = []

    def report(rule, text, detail):
        found.append(Violation(screen, rule, text, detail))

    for text in texts:
        board = _board(text, pictures, index)
        text.base = board
        if not all(SCREEN.x0 - 1 <= x <= SCREEN.x1 + 1 and SCREEN.y0 - 1 <= y <= SCREEN.y1 + 1 for x, y in text.quad):
            report("on-screen", text, "is cut by the screen's edge")
        if text.caption and (text.node.flipped or _mirrored_by_scale(text.node)):
            report("mirrored", text, "reads mirrored: its picture is drawn flipped")
        if not text.caption:
            if text.cut:
                report("inside", text, "runs out of its own text box")
            if board and _is(board.pictures[0], BACKDROPS):
                report("inside", text, "sits on the bare backdrop %s, on no board" % board.frame)
            elif board and not board.holds(text.quad):
                report("inside", text, "spills out of the picture it sits on, %s" % board.describe())
        base_order = min(index[id(p)] for p in board.pictures) if board else -1
        mine = {id(a) for a in text.node.ancestors()}
        mine.add(id(text.node))
        for picture in pictures:
            if index[id(picture)] <= base_order or id(picture.node) in mine:
                continue
            if (board and id(picture) in board.ids) or not picture.node.shown() or _is(picture, BACKDROPS):
                continue
            if quads_meet(text.quad, picture.quad, SLACK):
                how = "is covered by" if index[id(picture)] > index[id(text)] else "is printed over"
                report("covered", text, "%s %s %s" % (how, picture.node.frame, picture.rect))
    for i, a in enumerate(texts):
        for b in texts[i + 1:]:
            if quads_meet(a.quad, b.quad, SLACK):
                report("overlap", b, "overlaps %s" % a.describe())
    return [v for v in found if not _exempt(v, exceptions)]


def _mirrored_by_scale(node):
    world = node.world
    return world.a * world.d - world.b * world.c < 0
