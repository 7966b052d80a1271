"""A colouring page as a picture made of parts: the template that the colouring games of parts copy.

Each painted area of the page becomes a part with its plain drawing (the area as blank paper), its fill drawing (the same
piece tinted with the area's colour, which the part's animator fades in), a polygon collider traced round the area, a
splash of its colour, and a title where the page's label for two letters lies. Whites and near-blacks stay as decorations in their own colour. The pieces share
one atlas, and the page's outline is drawn over them from the page's own outline file.
"""

import json
import struct

from PIL import Image

from .build import ContentError, call

PIXELS_PER_UNIT = 100   # of a page, as its sprites are shown
DESIGN_PIXELS_PER_UNIT = 72
ATLAS_WIDTH = 1024
PADDING = 2
TITLE_ASPECT = 2.0      # the label that fits two letters


def read_indices(path):
    """The page's area file: its size and its pixels' area ids, bottom row first."""
    data = path.read_bytes()
    _, _, width, height, count = struct.unpack_from("<5i", data)
    at = 20 + 4 * count
    (runs,) = struct.unpack_from("<i", data, at)
    pixels = bytearray()
    for value, offset in struct.iter_unpack("<2B", data[at + 4:at + 4 + 2 * runs]):
        pixels += bytes([value]) * (offset + 1)
    if len(pixels) < width * height:
        raise ContentError(f"{path.name}: its runs give {len(pixels)} pixels, not {width * height}")
    return width, height, bytes(pixels[:width * height])


def _colour(text):
    """`#RRGGBBAA` as an opaque `#RRGGBB`, and its red, green and blue."""
    rgb = tuple(bytes.fromhex(text[1:7]))
    return f"#{text[1:7]}", rgb


class _Atlas:
    """Shelves of pieces, left to right and then upwards; the rectangles are in pixels from the bottom left."""

    def __init__(self):
        self.pieces, self.x, self.y, self.shelf = [], PADDING, PADDING, 0

    def place(self, picture):
        if self.x + picture.width + PADDING > ATLAS_WIDTH:
            self.x, self.y, self.shelf = PADDING, self.y + self.shelf + PADDING, 0
        rect = [self.x, self.y, picture.width, picture.height]
        self.pieces.append((picture, rect))
        self.x += picture.width + PADDING
        self.shelf = max(self.shelf, picture.height)
        return rect

    def save(self, out):
        height = self.y + self.shelf + PADDING
        sheet = Image.new("RGBA", (ATLAS_WIDTH, height), (0, 0, 0, 0))
        for picture, (x, y, _, h) in self.pieces:
            sheet.alpha_composite(picture, (x, height - y - h))
        sheet.save(out, "PNG", optimize=False, compress_level=6)


def _flat(numbers):
    return "[" + ", ".join(f"{number:g}" for number in numbers) + "]"


def _units(pixels):
    return round(pixels / PIXELS_PER_UNIT, 4)


def _contour(tool, piece):
    """The collider's paths, from the contour tracer, in units about the piece's middle."""
    printed = call(tool, "contour", piece.width, piece.height, PIXELS_PER_UNIT,
                   stdin=piece.transpose(Image.Transpose.FLIP_TOP_BOTTOM).tobytes())
    paths = []
    for line in printed.decode().splitlines():
        numbers = [round(float(word), 4) for word in line.split()]
        if len(numbers) >= 6:
            paths.append([numbers[i:i + 2] for i in range(0, len(numbers), 2)])
    return paths


def _title(area, centre):
    """Where the part's title goes, about the part's middle, and its box in design pixels; none without a label."""
    labels = [label for label in area["_textBounds"] if label["_aspect"][0] == TITLE_ASPECT] or area["_textBounds"]
    if not labels:
        return None
    low, high = labels[-1]["_rect"]["_min"], labels[-1]["_rect"]["_max"]
    width, height = high[0] - low[0] + 1, high[1] - low[1] + 1
    at = [_units((low[0] + high[0] + 1) / 2 - centre[0]), _units((low[1] + high[1] + 1) / 2 - centre[1])]
    return at, [round(width * DESIGN_PIXELS_PER_UNIT / PIXELS_PER_UNIT, 1),
                round(height * DESIGN_PIXELS_PER_UNIT / PIXELS_PER_UNIT, 1)]


def template(outs, tool, name, origin, areas, ignored, areas_file):
    """Writes the template and its atlas from a cut page: its area records and its area file."""
    yaml_out, atlas_out = outs
    width, height, pixels = read_indices(areas_file)
    ids = Image.frombytes("L", (width, height), pixels)  # row 0 at the top of this image is the page's bottom row
    atlas, parts, decors, palette = _Atlas(), [], [], {}
    for area in areas:
        colour = area["_color"]
        if colour.endswith("00"):
            continue
        mask = ids.point(lambda value, wanted=area["_id"]: 255 if value == wanted else 0)
        box = mask.getbbox()
        if not box:
            continue
        left, low, right, high = box  # low and high count from the bottom row
        mask = mask.crop(box).transpose(Image.Transpose.FLIP_TOP_BOTTOM)
        hex_colour, rgb = _colour(colour)
        plain = Image.new("RGBA", mask.size, rgb + (255,))
        plain.putalpha(mask)
        centre = [(left + right) / 2, (low + high) / 2]
        at = [_units(centre[0] - width / 2), _units(centre[1] - height / 2)]
        if colour in ignored:
            decors.append({"id": area["_id"], "at": at, "plain": atlas.place(plain), "colour": hex_colour})
            continue
        paper = Image.new("RGBA", mask.size, (255, 255, 255, 255))
        paper.putalpha(mask)
        palette.setdefault(hex_colour, f"color{len(palette)}")
        parts.append({"id": area["_id"], "at": at, "piece": atlas.place(paper), "colour": hex_colour,
                      "colorId": list(palette).index(hex_colour), "paths": _contour(tool, paper),
                      "title": _title(area, centre)})
    if not parts:
        raise ContentError(f"the page {name} has no area to paint")
    if len(palette) > 256:
        raise ContentError(f"the page {name} has {len(palette)} colours, and a palette holds 256")
    atlas.save(atlas_out)
    yaml_out.write_text(_yaml(name, origin, parts, decors, palette), encoding="utf-8")


def _yaml(name, origin, parts, decors, palette):
    atlas = f"coloring-parts/{name}"
    colours = ", ".join(f'{{name: {label}, color: "{colour}"}}' for colour, label in palette.items())
    names = [f"Part{index + 1}" for index in range(len(parts))]
    lines = [
        f"# Made by the content build from {origin}: the page {name}, as a picture made of parts.",
        "Picture: {_animator: .}",
        "PictureAnimator: {_visibleAnimator: ., _completeAnimator: .}",
        "PictureCompleteAnimator: {}",
        "BoolAnimator: {}",
        "Animator: {use: animators/coloring/picture}",
        "PictureImporter: {_picture: .}",
        "ColoringImportData:",
        f"  _palette: {{type: TovuColoringPalette, _colors: [{colours}]}}",
        "  _partsRoot: Parts",
        "  _decorsRoot: Decors",
        "  _outlines: [Outline]",
        f"  _parts: [{', '.join('Parts/' + each for each in names)}]",
        "  _importers: [.]",
        "children:",
        "  Parts:",
        "    children:",
    ]
    for part_name, part in zip(names, parts):
        points, *rest = part["paths"] or [[[0, 0]]]
        lines += [
            f"      {part_name}:",
            f"        at: {_flat(part['at'])}",
            f"        PolygonCollider: {{enabled: false, points: {json.dumps(points)}"
            + (f", paths: {json.dumps(rest)}}}" if rest else "}"),
            "        PicturePart: {_spriteMain: Plain, _spriteColorFill: Fill, _textMesh: Title, _collider2d: .,"
            " _animator: ., _coloringFx: .}",
            "        PicturePartAnimator: {_animator: .}",
            "        PicturePartStateAnimator: {}",
            "        Animator: {use: animators/coloring/part}",
            "        ColoringParticlesFx: {_colorParticles: [Splash]}",
            "        PicturePartImporter: {_picturePart: .}",
            f"        ColoringImportPartData: {{_sourceArea: {{_id: {part['id']}, _colorId: {part['colorId']}}},"
            " _spriteColorRenderers: [Fill], _spriteRenderers: [Plain], _transforms: [.], _colliders: [.],"
            " _texts: [Title], _importers: [.]}",
            "        children:",
            f"          Plain: {{Sprite: {{enabled: false}}, AtlasPiece: {{_atlas: {atlas}, _rect: {_flat(part['piece'])}}}}}",
            f'          Fill: {{Sprite: {{color: "{part["colour"]}"}}, AtlasPiece: {{_atlas: {atlas},'
            f" _rect: {_flat(part['piece'])}}}}}",
            "          Splash: {use: templates/coloring/part-splash}",
        ]
        if part["title"]:
            at, box = part["title"]
            back = [round(side / DESIGN_PIXELS_PER_UNIT + 0.12, 3) for side in box]
            lines.append(f"          Title: {{use: templates/coloring/part-title, at: {_flat(at)}, box: {_flat(box)},"
                         f" back: {_flat(back)}}}")
        else:
            lines.append("          Title: {use: templates/coloring/part-title, box: [0, 0]}")
    lines += ["  Decors:", "    children:"] if decors else ["  Decors: {}"]
    for index, decor in enumerate(decors):
        lines += [
            f"      Decor{index + 1}:",
            f"        at: {_flat(decor['at'])}",
            f"        ColoringImportDecorData: {{_sourceArea: {{_id: {decor['id']}}}, _spriteRenderers: [.], _transforms: [.]}}",
            f"        Sprite: {{order: 1}}",
            f"        AtlasPiece: {{_atlas: {atlas}, _rect: {_flat(decor['plain'])}}}",
        ]
    lines += [
        "  Outline:",
        "    Sprite: {color: ink, order: 2}",
        f"    RLESprite: {{_rleTexture: coloring/{name}-outline, _replaceWhiteColor: true}}",
    ]
    return "\n".join(lines) + "\n"
