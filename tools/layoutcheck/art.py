"""What the check knows of the pictures: the painted part of every sheet frame and image, and the words the
asset tool prints on a picture (its caption) with the box they take.

A sheet frame is trimmed to its painted pixels; the sheet's "frame", "offset" and "sourceSize" place that
part in the frame's box, so a picture covers only what it paints. Captions come from the manifest's `text`
attribute, placed and sized as the asset tool's painter does, and measured with the tool's own font."""

import glob
import os
import plistlib
import re
import struct

# The asset tool prints every caption in this font (tools/assetgen/main.cpp).
CAPTION_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


class Rect:
    """An axis-aligned rectangle, y up."""

    __slots__ = ("x0", "y0", "x1", "y1")

    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    @property
    def w(self):
        return self.x1 - self.x0

    @property
    def h(self):
        return self.y1 - self.y0

    def centre(self):
        return ((self.x0 + self.x1) / 2, (self.y0 + self.y1) / 2)

    def contains_point(self, x, y):
        return self.x0 <= x <= self.x1 and self.y0 <= y <= self.y1

    def inside(self, other, slack=0.0):
        return (self.x0 >= other.x0 - slack and self.y0 >= other.y0 - slack and self.x1 <= other.x1 + slack
                and self.y1 <= other.y1 + slack)

    def overlap(self, other):
        """Width and height of the common part (0 when apart)."""
        return (max(0.0, min(self.x1, other.x1) - max(self.x0, other.x0)),
                max(0.0, min(self.y1, other.y1) - max(self.y0, other.y0)))

    def touches(self, other, gap=0.0):
        """The rectangles overlap or lie within `gap` of each other."""
        return not (self.x0 > other.x1 + gap or other.x0 > self.x1 + gap or self.y0 > other.y1 + gap
                    or other.y0 > self.y1 + gap)

    def intersects(self, other, slack=0.0):
        w, h = self.overlap(other)
        return w > slack and h > slack

    def __repr__(self):
        return "(%.0f,%.0f)-(%.0f,%.0f)" % (self.x0, self.y0, self.x1, self.y1)


class Font:
    """Advance widths and height of a TrueType font, read from its hmtx, cmap and hhea tables."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        count = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode("latin-1")] = (offset, length)
        head = tables["head"][0]
        self.units = struct.unpack(">H", data[head + 18:head + 20])[0]
        hhea = tables["hhea"][0]
        self.ascender, self.descender = struct.unpack(">hh", data[hhea + 4:hhea + 8])
        metrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        hmtx = tables["hmtx"][0]
        self.advances = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] for i in range(metrics)]
        self.glyphs = self._cmap(data, tables["cmap"][0])

    @staticmethod
    def _cmap(data, cmap):
        """Character to glyph for the Unicode BMP subtable (format 4)."""
        out = {}
        count = struct.unpack(">H", data[cmap + 2:cmap + 4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
            at = cmap + offset
            if struct.unpack(">H", data[at:at + 2])[0] != 4 or (platform, encoding) not in ((3, 1), (0, 3)):
                continue
            segs = struct.unpack(">H", data[at + 6:at + 8])[0] // 2
            ends = struct.unpack(">%dH" % segs, data[at + 14:at + 14 + 2 * segs])
            base = at + 16 + 2 * segs
            starts = struct.unpack(">%dH" % segs, data[base:base + 2 * segs])
            deltas = struct.unpack(">%dh" % segs, data[base + 2 * segs:base + 4 * segs])
            ranges_at = base + 4 * segs
            ranges = struct.unpack(">%dH" % segs, data[ranges_at:ranges_at + 2 * segs])
            for s in range(segs):
                for code in range(starts[s], min(ends[s], 0x2FFF) + 1):
                    if ranges[s] == 0:
                        glyph = (code + deltas[s]) & 0xFFFF
                    else:
                        where = ranges_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                        glyph = struct.unpack(">H", data[where:where + 2])[0]
                        glyph = (glyph + deltas[s]) & 0xFFFF if glyph else 0
                    out[chr(code)] = glyph
            return out
        return out

    def width(self, text, size):
        total = 0
        for ch in text:
            glyph = self.glyphs.get(ch, 0)
            total += self.advances[min(glyph, len(self.advances) - 1)]
        return total * size / self.units

    def height(self, size):
        return (self.ascender - self.descender) * size / self.units


class Caption:
    """The words printed on a picture: their box in the frame's own space (y up)."""

    def __init__(self, text, rect):
        self.text = text
        self.rect = rect


class Art:
    """Frames and images of one asset tree, and the captions of one manifest."""

    def __init__(self, asset_dir, manifest_dir):
        self.painted = {}   # frame or image name -> Rect of its painted part, in its own box (y up)
        self.sizes = {}     # frame or image name -> (w, h) of its box
        self.captions = {}  # frame or image name -> its Captions
        self._font = Font(CAPTION_FONT) if os.path.exists(CAPTION_FONT) else None
        self._read_sheets(asset_dir)
        if manifest_dir:
            self._read_manifest(os.path.join(manifest_dir, "manifest.txt"))

    # --- sheets ---

    def _read_sheets(self, asset_dir):
        for path in glob.glob(os.path.join(asset_dir, "**", "*.plist"), recursive=True):
            try:
                with open(path, "rb") as f:
                    root = plistlib.load(f)
            except Exception:
                continue
            frames = root.get("frames") if isinstance(root, dict) else None
            if not isinstance(frames, dict):
                continue
            for name, frame in frames.items():
                try:
                    x, y, w, h = _numbers(frame["frame"])
                    ox, oy = _floats(frame.get("offset", "{0,0}"))
                    sw, sh = _numbers(frame["sourceSize"])
                except (KeyError, ValueError, TypeError):
                    continue
                left = (sw - w) / 2 + ox
                bottom = (sh - h) / 2 + oy
                self.painted[name] = Rect(left, bottom, left + w, bottom + h)
                self.sizes[name] = (sw, sh)

    def painted_part(self, name, width, height):
        """The painted part of a picture shown at `width` x `height`; the whole box when unknown."""
        part = self.painted.get(name)
        if part is None:
            return Rect(0, 0, width, height)
        sw, sh = self.sizes[name]
        if abs(sw - width) > 0.5 or abs(sh - height) > 0.5:
            return Rect(0, 0, width, height)
        return part

    # --- manifest captions ---

    def _read_manifest(self, path, depth=0):
        if depth > 8 or not os.path.exists(path):
            return
        folder = os.path.dirname(path)
        look = {}
        with open(path, encoding="utf-8") as f:
            for line in f:
                tokens = _tokens(line)
                if not tokens:
                    continue
                head = tokens[0]
                if head == "include":
                    self._read_manifest(os.path.join(folder, tokens[1]), depth + 1)
                elif head == "sheet":
                    look = {}
                elif head == "look":
                    look = _attrs(tokens[1:])
                elif head == "image" and len(tokens) >= 3:
                    self._add_caption(tokens[1], [None], tokens[2], _attrs(tokens[3:]))
                elif head.endswith(".png") and len(tokens) >= 3:
                    merged = dict(look)
                    merged.update(_attrs(tokens[3:]))
                    self._add_caption(head, _range(tokens[1]), tokens[2], merged)

    def _add_caption(self, pattern, numbers, size, attrs):
        if self._font is None or not (attrs.get("text") or attrs.get("words")):
            return
        try:
            w, h = (int(v) for v in size.split("x"))
        except ValueError:
            return
        captions = []
        if attrs.get("text") and not attrs.get("glyph"):
            captions.append(Caption(attrs["text"], self._caption_box(attrs["text"], w, h, attrs)))
        captions += self._words(attrs, w, h)
        for n in numbers:
            name = pattern if n is None else _format(pattern, n)
            self.captions[name] = captions

    def _words(self, attrs, w, h):
        """The words a picture carries at places of their own ("TEXT@X,Y;...", pixels from the top left)."""
        out = []
        size = int(attrs.get("wordsize", 14))
        for entry in filter(None, attrs.get("words", "").split(";")):
            text, _, place = entry.rpartition("@")
            try:
                x, y = (float(v) for v in place.split(","))
            except ValueError:
                continue
            tw, th = self._font.width(text, size) + 2, self._font.height(size) + 2
            out.append(Caption(text, Rect(x - tw / 2, h - y - th / 2, x + tw / 2, h - y + th / 2)))
        return out

    def _caption_box(self, text, w, h, attrs):
        """Where the painter puts the words (tools/assetgen/Painter.cpp), in the frame's space, y up."""
        # A picture drawn inside a larger frame (`art=WxH`) carries its words in that smaller box.
        ox, oy, aw, ah = 0.0, 0.0, float(w), float(h)
        if "art" in attrs:
            try:
                aw, ah = (float(v) for v in attrs["art"].split("x"))
                aw, ah = min(aw, w), min(ah, h)
                above = min(max(float(attrs.get("arty", 1.0 / 3.0)), 0.0), 1.0)
                ox = (w - aw) / 2
                oy = h - ah - int((h - ah) * above + 0.5)  # the picture's bottom, y up
            except ValueError:
                pass
        shape = attrs.get("shape", "box")
        pushed = 2.0 if attrs.get("state") == "pressed" and shape == "button" else 0.0
        if shape == "button":
            size, cy = int(attrs.get("textsize", max(9, min(int(ah * 0.45), 26)))), ah / 2 + pushed
        elif shape in ("panel", "tile"):
            cy = ah * float(attrs["texty"]) if "texty" in attrs else (ah * 0.12 if ah > 120 else ah / 2)
            size = int(attrs.get("textsize", max(10, min(int(ah * 0.3), 30))))
        elif shape == "icon":
            size, cy = int(attrs.get("textsize", max(9, int(min(aw, ah) * 0.42)))), ah / 2
        else:
            cy = ah * float(attrs.get("texty", 0.5))
            size = int(attrs.get("textsize", 0)) or max(8, min(int(ah * 2 / 5), 28))
        size = max(size, 6)
        max_width = aw - 4
        while self._font.width(text, size) + 2 > max_width and size > 6:
            size = size * 9 // 10 if size > 8 else size - 1
        tw = self._font.width(text, size) + 2  # with the one-pixel outline on each side
        th = self._font.height(size) + 2
        top = oy + ah - cy + th / 2  # painter's y runs down from the top
        return Rect(ox + aw / 2 - tw / 2, top - th, ox + aw / 2 + tw / 2, top)


def _numbers(text):
    return [int(v) for v in re.findall(r"-?\d+", text)]


def _floats(text):
    return [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", text)]


def _tokens(line):
    """The manifest's tokenizer: spaces split, double quotes group, # starts a comment."""
    tokens, current, in_token, quoted = [], "", False, False
    for c in line.rstrip("\n"):
        if c == '"':
            quoted, in_token = not quoted, True
        elif not quoted and c in " \t\r":
            if in_token:
                tokens.append(current)
            current, in_token = "", False
        elif not quoted and c == "#" and not in_token:
            break
        else:
            current += c
            in_token = True
    if in_token:
        tokens.append(current)
    return tokens


def _attrs(tokens):
    out = {}
    for token in tokens:
        if "=" in token:
            key, value = token.split("=", 1)
            out[key] = value
    return out


def _range(text):
    if text == "-":
        return [None]
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def _format(pattern, number):
    return re.sub(r"%0*\d*d", lambda m: m.group(0) % number, pattern, count=1)
