"""Cuts a letter of a font into jigsaw pieces, and paints the pieces, their board and the whole letter."""

import itertools
import json
import math
import re

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from . import paint
from .build import ContentError

FONT_SIZE, FATTENING = 480, 13  # design pixels
_FINE, _DENSITY = 2, 1.5  # pixels to a design pixel while cutting, and in the pictures
_MARGIN = 20 * _FINE
_SMALLEST = (98 * _FINE)**2  # scraps with less area than this make one piece together
_TINTS = ("+8", "+26", "+0", "+18")
_UNIT = 72 * _FINE


def _glyph(font, letter):
    """The letter's mask, and how many pixels its middle lies above that of a capital without a tail or a mark."""
    em = FONT_SIZE * _FINE
    face, mask = ImageFont.truetype(str(font), em), Image.new("L", (2 * em, 2 * em))
    ImageDraw.Draw(mask).text((em, 1.3 * em), letter, 255, face, anchor="ms", stroke_width=FATTENING * _FINE)
    left, top, right, bottom = mask.getbbox()
    rise = 1.3 * em + face.getbbox("Н", anchor="ms")[1] / 2 - (top + bottom) / 2
    return mask.crop((left - _MARGIN, top - _MARGIN, right + _MARGIN, bottom + _MARGIN)), rise


def _ends(cut, size):
    """The two ends of a cut of the table, as complex pixels."""
    if found := re.fullmatch(r"([xy])(\d+)(?::(\d+)-(\d+))?", cut):
        at, span = int(found[2]), (int(found[3] or 0), int(found[4] or 100))
        ends = [(at, along) if found[1] == "x" else (along, at) for along in span]
    elif found := re.fullmatch(r"(\d+),(\d+)>(\d+),(\d+)", cut):
        ends = [(int(found[1]), int(found[2])), (int(found[3]), int(found[4]))]
    else:
        raise ContentError(f'"{cut}" is not a cut')
    start, end = (complex(*(_MARGIN + (side - 2 * _MARGIN) * share / 100 for side, share in zip(size, point)))
                  for point in ends)
    slack = (end - start) / abs(end - start) * 4
    return start - slack, end + slack


def _knob(middle, along, radius):
    """The outline of a knob that stands on `middle`, on the side that `along` has to its left or, negated, its right."""
    turn = [math.radians(degrees) for degrees in range(235, -56, -10)]
    head = [complex(math.cos(a), 1.05 + math.sin(a)) for a in turn]
    outline = [-1.1, -0.7 + 0.03j, -0.56 + 0.12j, *head, 0.56 + 0.12j, 0.7 + 0.03j, 1.1]
    return [middle + along * complex(point.real * abs(radius), point.imag * radius) for point in outline]


def _seams(glyph, cuts):
    seams, sides = Image.new("L", glyph.size), itertools.cycle((1, -1))
    for cut in cuts:
        start, end = _ends(cut, glyph.size)
        along, line = (end - start) / abs(end - start), [start]
        points = (start + along * step for step in range(round(abs(end - start))))
        ink = bytes(glyph.getpixel((point.real, point.imag)) > 127 for point in points)
        for run in re.finditer(b"\x01+", ink):
            radius = min(len(run[0]) * 0.2, 20 * _FINE)
            line += _knob(start + along * sum(run.span()) / 2, along, radius * next(sides))
        ImageDraw.Draw(seams).line([(point.real, point.imag) for point in [*line, end]], 255, 3, "curve")
    return seams


def _regions(mask):
    """The connected areas of a mask, each as its runs (y, first x, last x)."""
    data, width = mask.point(lambda value: value > 127).tobytes(), mask.width
    runs, parents, above = [], [], []

    def root(index):
        while parents[index] != index:
            index = parents[index]
        return index

    for y in range(mask.height):
        row = []
        for run in re.finditer(b"\x01+", data[y * width:(y + 1) * width]):
            row.append(len(runs))
            parents.append(len(runs))
            runs.append((y, run.start(), run.end() - 1))
            for index in above:
                if runs[index][1] < run.end() and runs[index][2] >= run.start():
                    parents[root(row[-1])] = root(index)
        above = row
    regions = {}
    for index, run in enumerate(runs):
        regions.setdefault(root(index), []).append(run)
    return list(regions.values())


def _area(region):
    return sum(last - first + 1 for _, first, last in region)


def _pieces(glyph, seams):
    regions = [region for region in _regions(ImageChops.subtract(glyph, seams)) if _area(region) > 200]
    scraps = [run for region in regions if _area(region) < _SMALLEST for run in region]
    return [region for region in regions if _area(region) >= _SMALLEST] + ([scraps] if scraps else [])


def _grown(mask, pixels):
    """The mask, grown or shrunk by some design pixels, with rounded corners."""
    level = 40 if pixels > 0 else 215
    blurred = mask.filter(ImageFilter.GaussianBlur(abs(pixels) * _FINE))
    return blurred.point(lambda value: min(255, max(0, (value - level) * 8 + 128)))


def _painted(size, layers):
    """Flat colours through masks, the first at the bottom."""
    picture = None
    for colour, mask in layers:
        rgb = tuple(map(int, re.findall(r"\d+", paint.colour(colour if colour[-1].isdigit() else colour + "+0"))[:3]))
        picture = picture or Image.new("RGBA", size, (*rgb, 0))
        layer = Image.new("RGBA", size, rgb)
        layer.putalpha(mask)
        picture.alpha_composite(layer)
    return picture


def _block(mask, colour, tint):
    """A toy block of the mask's shape: a dark rim, a lit upper edge and a shaded lower one."""
    face = _grown(mask, -3.5)
    below_light = ImageChops.darker(face, ImageChops.offset(face, 2 * _FINE, 5 * _FINE))
    above_shade = ImageChops.darker(below_light, ImageChops.offset(face, -2 * _FINE, -7 * _FINE))
    return _painted(mask.size, [(colour + "-38", mask), (colour + "+60", face), (colour + "-12", below_light),
                                (colour + tint, above_shade)])


def _save(picture, out, rise=0):
    """Writes the picture, cropped, with its pivot `rise` pixels below its middle. Gives its facts and that middle."""
    left, top, right, bottom = picture.getchannel("A").getbbox()
    width, height = (math.ceil(side / _FINE / 2) * 2 + 4 for side in (right - left, bottom - top))
    left, top = (left + right - width * _FINE) // 2, (top + bottom - height * _FINE) // 2
    cropped = picture.crop((left, top, left + width * _FINE, top + height * _FINE))
    cropped.resize((round(width * _DENSITY), round(height * _DENSITY)), Image.BOX).save(out, compress_level=3)
    facts = {"size": f"{width},{height}", "pivot": f"0.5,{0.5 - rise / _FINE / height:.4f}"}
    return facts, complex(left + width * _FINE / 2, top + height * _FINE / 2)


def _units(offset):
    return [round(offset.real / _UNIT, 3), round(-offset.imag / _UNIT, 3)]


def _touch_area(region, middle):
    """The corners of an octagon a little larger than the piece, about its middle."""
    points = [complex(x, y) - middle for y, first, last in region for x in (first, last)]
    normals = [complex(math.cos(k * math.pi / 4), math.sin(k * math.pi / 4)) for k in range(8)]
    reach = [max(max((point / normal).real for point in points) + 10 * _FINE, 72 * _FINE) for normal in normals]
    return [_units(normal * complex(near, far * math.sqrt(2) - near))
            for normal, near, far in zip(normals, reach, [*reach[1:], reach[0]])][::-1]


def make(outs, font, letter, colour, cuts):
    """Writes the layout (JSON: the whole letter's box, each piece's place and touch area, in world units), the board,
    the whole letter and the pieces."""
    layout, board, solid, *parts = outs
    glyph, rise = _glyph(font, letter)
    seams = _seams(glyph, cuts)
    regions = _pieces(glyph, seams)
    if len(regions) != len(parts):
        raise ContentError(f"the cuts give {len(regions)} pieces, not {len(parts)}")

    hints = ImageChops.darker(seams.filter(ImageFilter.MaxFilter(3)), glyph)
    board_facts, centre = _save(_painted(glyph.size, [("white", _grown(glyph, 9)), ("edge-12", glyph),
                                                      ("edge+45", _grown(glyph, -3.5)), ("edge-12", hints)]), board)
    facts, pieces = [{}, board_facts, _save(_block(glyph, colour, "+8"), solid, rise)[0]], []
    for region, out, tint in zip(regions, parts, itertools.cycle(_TINTS)):
        mask = Image.new("L", glyph.size)
        draw = ImageDraw.Draw(mask)
        for y, first, last in region:
            draw.line((first, y, last, y), 255)
        mask = ImageChops.darker(_grown(mask, 0.8), glyph)
        piece_facts, middle = _save(_block(mask, colour, tint), out)
        facts.append(piece_facts)
        pieces.append({"at": _units(middle - centre), "area": _touch_area(region, middle)})
    size = [round(side / _UNIT, 3) for side in glyph.size]
    layout.write_text(json.dumps({"size": size, "offset": _units(-rise * 1j), "pieces": pieces}))
    return facts
