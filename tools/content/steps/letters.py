"""Letters to trace, to put together and to drag, from the tables of content/sources/letters."""

import json
import math
from pathlib import Path

from .. import jigsaw, rows, strokeparts, strokes
from ..build import ContentError, Keyed, file_digest
from .files import FONTS

TRACING_SCALE = 0.048  # world units to a unit of the stroke table
CURVE_LENGTH = 0.7  # a bent stroke is made of equal curves about this long, so that its amount is nearly its length
REACH_AHEAD, REACH_BACK, LOOK_AHEAD = 2.2, 0.3, 0.5  # world units along a stroke
FORGIVEN = 0.5  # however short a stroke, it may be let go this far from its end
VOWELS, SIGNS = "АЕЁИОУЫЭЮЯ", "ЪЬ"


def write(out, data):
    out.write_text(json.dumps(data, ensure_ascii=False), encoding="utf-8")


def _pair(point):
    return [round(point.real, 4), round(point.imag, 4)]


def _control_point(position, handle):
    return {"position": _pair(position), "nextDirection": _pair(handle), "type": "SymmetryBezier"}


def _stroke(stroke, template):
    if stroke.is_dot:
        points = [_control_point(stroke.points[0] + step, -0.007j) for step in (0.01j, -0.01j)]
        return {"use": template, "TovuSpline": {"points": points, "detail": 1}, "SplineSliderOneClick": {},
                "SplineSliderAutoComplete": {"_autoCompleteCondition": 0},
                "children": {"Thumb/Arrow": {"active": False}, "Guide": {"active": False}}}
    curves = 1 if stroke.is_straight else math.ceil(stroke.length / CURVE_LENGTH)
    samples = [stroke.at(index / curves) for index in range(curves + 1)]
    points = [_control_point(position, direction * stroke.length / curves / 3) for position, direction in samples]
    ahead, back, look = (round(min(1, length / stroke.length), 4) for length in (REACH_AHEAD, REACH_BACK, LOOK_AHEAD))
    return {"use": template, "TovuSpline": {"points": points, "detail": 1 if stroke.is_straight else 5},
            "SplineSlider": {"_forwardRange": ahead, "_backwardRange": back},
            "SplineSliderAutoComplete": {"_autoCompleteCondition": round(min(0.8, 1 - FORGIVEN / stroke.length), 4)},
            "children": {"Thumb/Arrow": {"SplineSliderThumbDirectionCorrection": {"_nextAmountStep": look}}}}


def _tracing(letter, lines, root, part):
    return {"use": root, "WriteTargetName": {"_name": letter}, "WriteTargetAnimator": {"_lowercase": letter.islower()},
            "children": {f"Stroke{number}": _stroke(line, part) for number, line in enumerate(lines, 1)}}


def _jigsaw(letter, layout, root, part):
    folder, pieces = f"letters/{strokes.file_name(letter)}", {}
    for number, piece in enumerate(layout["pieces"], 1):
        sprite = {"Sprite": {"image": f"{folder}/piece-{number}"}}
        pieces[f"Piece{number}"] = {"use": part, "at": piece["at"], "children": {
            "Item": {"PolygonCollider": {"points": piece["area"]}}, "Item/Picture": sprite, "Receiver/Warning": sprite}}
    return {"use": root, "PuzzleData": {"_parts": list(pieces)},
            "children": {"Body/Board": {"Sprite": {"image": f"{folder}/board"}}, "Body/Pieces": {"children": pieces}}}


def _solid(letter, layout, root):
    return {"use": root, "BoxCollider": {"size": layout["size"], "offset": layout["offset"]},
            "children": {"View": {"Sprite": {"image": f"letters/{strokes.file_name(letter)}/solid"}}}}


def cut(outs, _recipe, *arguments):
    return jigsaw.make(outs, *arguments)


def _plan_pictures(build):
    """Cuts every jigsaw now, and gives each row with its layout. Letters are coloured as in a primer."""
    planned, recipe = [], Keyed("", file_digest(jigsaw.__file__))
    for row in rows.read(build, build.source / "sources/letters/jigsaws.txt"):
        with build.reporting(row.origin):
            count, *cuts = row.text.split() or [""]
            if not count.isdigit():
                raise ContentError("the number of pieces must come first")
            names = ["layout.json", "board.png", "solid.png", *(f"piece-{n + 1}.png" for n in range(int(count)))]
            addresses = [f"letters/{strokes.file_name(row.name)}/{name}" for name in names]
            colour = "red" if row.name in VOWELS else "violet" if row.name in SIGNS else "blue"
            build.add(addresses, row.origin, cut, recipe, FONTS["bold"], row.name, colour, cuts)
            planned.append((row, build.assets[addresses[0]]))
    build.run()
    return [(row, json.loads(Path(layout.path).read_text())) for row, layout in planned if layout.path]


def plan(build):
    if not (build.source / "sources/letters").is_dir():
        return
    layouts = _plan_pictures(build)
    capitals = [(row, lines) for row, lines in strokes.read(build, strokeparts.PARTS_SCALE, body_centred=True)
                if row.name.isupper()]
    kinds = {"tracing": (_tracing, 2, strokes.read(build, TRACING_SCALE)), "jigsaw": (_jigsaw, 2, layouts),
             "solid": (_solid, 1, layouts), "pieces": (strokeparts.pieces, 2, capitals),
             "slots": (strokeparts.slots, 2, capitals), "strokes": (strokeparts.legacy_letter, 2, capitals),
             "layout": (strokeparts.legacy_layout, 1, capitals),
             "reversed-layout": (strokeparts.legacy_reversed_layout, 1, capitals),
             "configs": (strokeparts.legacy_config, 3, capitals)}
    for row in rows.read(build, build.source / "sources/letters/sets.txt"):
        with build.reporting(row.origin):
            kind, *templates = row.text.split() or [""]
            if kind not in kinds or len(templates) != kinds[kind][1] or "*" not in row.name:
                raise ContentError('expected "folder/*: KIND TEMPLATE...", as the comment above the rows says')
            describe, _, letters = kinds[kind]
            for letter, shape in letters:
                address = row.name.replace("*", strokes.file_name(letter.name)) + ".yaml"
                with build.reporting(letter.origin):
                    build.add(address, letter.origin, write, describe(letter.name, shape, *templates))
