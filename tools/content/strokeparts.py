"""Letters cut into their strokes, as loose pieces to drag and as the places where they go: the cake letters."""

import cmath
import math

from . import strokes
from .build import ContentError

PARTS_SCALE = 0.034  # world units to a unit of the stroke table: a capital stands 3.4 units high
RIBBON = 0.62  # how wide a piece is drawn
MARGIN = 0.2  # a piece may be taken this far beside its picture
SMALLEST = 1.28  # no piece is harder to take than this square
GAP = 0.08  # between the boxes of neighbouring pieces
TRAY = (8, 7.4)  # the room in which a letter's pieces lie, centred on the pack's origin
CURVE_LENGTH = 0.6  # a bent stroke is made of curves about this long

# Stroke kinds, as the games name them.
LONG, SHORT, THICK, HOOK, STEEP, GENTLE, ROUND, BREVE, DOT = (
    "long-line", "short-line", "thick-line", "u-line", "steep-arc", "gentle-arc", "long-arc", "yi-line", "yo-line")
# The four shapes of the older game, and which kinds fall to each.
OLD_KINDS = {LONG: "long-line", SHORT: "short-line", THICK: "small-line", DOT: "small-line"}


def _turning(points):
    """How many degrees the pen turns along the stroke."""
    turns, last = 0.0, None
    for a, b in zip(points, points[1:]):
        if abs(b - a) < 1e-9:
            continue
        direction = cmath.phase(b - a)
        if last is not None:
            turns += abs((direction - last + math.pi) % (2 * math.pi) - math.pi)
        last = direction
    return math.degrees(turns)


def _box(points):
    xs, ys = [p.real for p in points], [p.imag for p in points]
    return min(xs), min(ys), max(xs), max(ys)


class Part:
    """One stroke of a letter, with its picture's kind, its centre and its points about that centre."""

    def __init__(self, stroke, scale):
        self.stroke = stroke
        left, bottom, right, top = _box(stroke.points)
        self.centre = complex(left + right, bottom + top) / 2
        self.size = (right - left, top - bottom)
        self.turning = 0.0 if stroke.is_dot else _turning(stroke.points)
        self.length = stroke.length / scale  # in units of the table
        chord = abs(stroke.points[-1] - stroke.points[0]) / scale
        self.straightness = chord / self.length if self.length else 1
        self.kind = None

    def classify(self, others):
        if self.stroke.is_dot:
            return DOT
        lowest = min(p.imag for p in self.stroke.points)
        if others and all(lowest > max(p.imag for p in other.stroke.points) for other in others):
            return BREVE  # a mark above the letter
        if self.stroke.is_straight or self.turning < 40:
            return LONG if self.length >= 75 else SHORT if self.length >= 36 else THICK
        if self.straightness >= 0.6 and self.turning < 200:
            return HOOK
        return ROUND if self.turning >= 250 else STEEP if self.turning >= 120 else GENTLE

    def shape(self):
        """A key that two strokes share when they look the same, whichever way they were written."""
        if self.stroke.is_dot:
            return ((0, 0),)
        samples = [self.stroke.at(step / 8)[0] - self.centre for step in range(9)]
        forth = tuple((round(p.real / 0.05), round(p.imag / 0.05)) for p in samples)
        return min(forth, tuple(reversed(forth)))

    def box(self):
        """The size of the piece that can be taken."""
        return tuple(max(SMALLEST, side + RIBBON + 2 * MARGIN) for side in self.size)

    def rotation(self):
        """The direction of the stroke as the older game knows it; a bent one also tells how far it turns."""
        start, end = self.stroke.points[0], self.stroke.points[-1]
        angle = 0 if self.stroke.is_dot else round(math.degrees(cmath.phase(end - start)) % 180)
        return [0, round(self.turning / 5) * 5 if self.kind not in OLD_KINDS else 0, angle]


def parts_of(lines, scale):
    parts = [Part(line, scale) for line in lines]
    for part in parts:
        part.kind = part.classify([other for other in parts if other is not part])
    return parts


def same_ids(parts):
    """The id of every stroke that has a double: the number of its first look-alike. Others keep -1."""
    first, ids = {}, []
    for index, part in enumerate(parts):
        first.setdefault((part.kind, part.shape()), index)
    counts = {}
    for part in parts:
        counts[(part.kind, part.shape())] = counts.get((part.kind, part.shape()), 0) + 1
    for part in parts:
        key = (part.kind, part.shape())
        ids.append(first[key] if counts[key] > 1 else -1)
    return ids


def _shelves(sizes, order, room, across):
    """Packs boxes into rows (or, `across`, columns) in the given order. Gives the centres and the room taken."""
    a, b = (1, 0) if across else (0, 1)
    lines, line, length = [], [], 0.0
    for index in order:
        if line and length + GAP + sizes[index][a] > room[a]:
            lines.append(line)
            line, length = [], 0.0
        length += (GAP if line else 0) + sizes[index][a]
        line.append(index)
    lines.append(line)
    depths = [max(sizes[i][b] for i in each) for each in lines]
    lengths = [sum(sizes[i][a] for i in each) + GAP * (len(each) - 1) for each in lines]
    total = sum(depths) + GAP * (len(lines) - 1)
    centres, offset = [None] * len(sizes), -total / 2
    for each, depth, length in zip(lines, depths, lengths):
        along = -length / 2
        for index in each:
            middle = (along + sizes[index][a] / 2, offset + depth / 2)
            centres[index] = complex(middle[0], -middle[1]) if not across else complex(middle[1], -middle[0])
            along += sizes[index][a] + GAP
        offset += depth + GAP
    taken = (max(lengths), total) if not across else (total, max(lengths))
    return centres, taken


def layout(parts, room, backwards=False):
    """Lays the pieces' boxes out in rows or columns in the room, the largest first, and gives each centre."""
    sizes = [part.box() for part in parts]
    tried = []
    for across in (False, True):
        order = sorted(range(len(parts)), key=lambda i: -sizes[i][1 if not across else 0])
        if backwards:
            order.reverse()
        centres, taken = _shelves(sizes, order, room, across)
        if taken[0] <= room[0] + 1e-6 and taken[1] <= room[1] + 1e-6:
            return centres
        tried.append(taken)
    need = min(tried, key=lambda t: max(t[0] - room[0], t[1] - room[1]))
    raise ContentError(f"the pieces need {need[0]:.2f}x{need[1]:.2f} units, more than the {room[0]}x{room[1]} there are")


def _pair(point):
    return [round(point.real, 4), round(point.imag, 4)]


def spline(part):
    """The stroke's spline about its centre, as the kit's splines are written."""
    stroke = part.stroke
    if stroke.is_dot:
        return None
    curves = 1 if stroke.is_straight else max(1, math.ceil(stroke.length / CURVE_LENGTH))
    points = []
    for index in range(curves + 1):
        position, direction = stroke.at(index / curves)
        handle = direction * stroke.length / curves / 3
        points.append({"position": _pair(position - part.centre), "nextDirection": _pair(handle),
                       "type": "SymmetryBezier"})
    return {"points": points, "detail": 1 if stroke.is_straight else 4}


def _collider(part, enabled=True):
    """A box, or for a slanting line a band along it, so that neighbours' corners do not take its touches."""
    collider = _shape_collider(part)
    if not enabled:
        next(iter(collider.values()))["enabled"] = False
    return collider


def _shape_collider(part):
    stroke = part.stroke
    width, height = part.size
    if not stroke.is_straight or min(width, height) < 0.2:
        return {"BoxCollider": {"size": [round(side, 3) for side in part.box()], "isTrigger": True}}
    start, end = (point - part.centre for point in stroke.points)
    along = (end - start) / abs(end - start)
    half = max(SMALLEST, RIBBON + 2 * MARGIN) / 2
    across, reach = along * 1j * half, along * (abs(end - start) / 2 + half)
    corners = [reach + across, -reach + across, -reach - across, reach - across]
    return {"PolygonCollider": {"points": [_pair(corner) for corner in corners], "isTrigger": True}}


def _use(template, part):
    """Dots are pictures of their own rather than ribbons."""
    return f"{template}-dot" if part.stroke.is_dot else template


def _shape(part, path):
    """The stroke's spline, for the child of the template at `path` that draws it."""
    return {} if part.stroke.is_dot else {"children": {path: {"TovuSpline": spline(part)}}}


def pieces(letter, lines, root, piece):
    """The loose pieces of a letter, lying in rows on a tray; each goes home when a drop is refused."""
    parts = parts_of(lines, PARTS_SCALE)
    ids = same_ids(parts)
    homes, children = {}, {}
    for number, (part, centre, same) in enumerate(zip(parts, layout(parts, TRAY), ids), 1):
        homes[f"Home{number}"] = {"at": _pair(centre)}
        child = {"use": _use(piece, part), "at": _pair(centre), "kind": part.kind, "home": f"Home{number}",
                 **_collider(part, False), **_shape(part, "View/Picture")}
        if same >= 0:
            child["LetterPartView"] = {"_overrideId": same}
        children[f"Piece{number}"] = child
    return {"use": root, "LetterPartsPack": {"_parts": list(children)},
            "children": {"Homes": {"children": homes}, **children}}


def slots(letter, lines, root, slot):
    """The places of a letter's strokes, in the order in which it is written."""
    parts = parts_of(lines, PARTS_SCALE)
    ids = same_ids(parts)
    children = {}
    for number, (part, same) in enumerate(zip(parts, ids), 1):
        child = {"use": _use(slot, part), "at": _pair(part.centre), **_collider(part, False),
                 **_shape(part, "View/Outline")}
        if same >= 0:
            child["LetterPartSlot"] = {"_overrideId": same}
        children[f"Slot{number}"] = child
    return {"use": root, "LetterSlotsPack": {"_slotsOrder": list(children)}, "children": children}


def legacy_letter(letter, lines, root, stroke):
    """The older game's letter: every stroke with its outline in place, and its kind and direction."""
    parts = parts_of(lines, PARTS_SCALE)
    children, entries = {}, []
    for number, part in enumerate(parts, 1):
        kind = OLD_KINDS.get(part.kind, "curved-line")
        children[f"Stroke{number}"] = {"use": _use(stroke, part), "at": _pair(part.centre), **_collider(part),
                                       **_shape(part, "Picture")}
        children[f"Outline{number}"] = {"use": _use(f"{stroke}-outline", part), "at": _pair(part.centre),
                                        **_shape(part, "Line")}
        entries.append({"dragDrop": f"Stroke{number}", "renderer": f"Stroke{number}/Picture",
                        "dragDropPositionOnCancel": f"Stroke{number}", "dottedPart": f"Outline{number}",
                        "type": {"rotation": part.rotation(), "_lineType": kind}})
    return {"use": root, "LetterLegacy": {"_letterParts": entries}, "children": children}


def legacy_layout(letter, lines, root, backwards=False):
    """Where the older game scatters a letter's strokes, in its own order."""
    parts = parts_of(lines, PARTS_SCALE)
    places = {f"Place{n}": {"at": _pair(c)} for n, c in enumerate(layout(parts, TRAY, backwards), 1)}
    return {"use": root, "LetterPositions": {"_positions": list(places)}, "children": places}


def legacy_reversed_layout(letter, lines, root):
    return legacy_layout(letter, lines, root, True)


def legacy_config(letter, _lines, base, letters, layouts):
    """The older game's configuration of a letter, which names its templates."""
    name = strokes.file_name(letter)
    return {"use": base, "_id": letter, "_letter": letters.replace("*", name),
            "_letterPositions": [layouts.replace("*", name) + f"-{n}" for n in (1, 2)]}
