"""Renders SVG elements as a PNG, and measures it."""

import io
import math

from PIL import Image

from .build import ContentError, call

MARGIN = 2  # design pixels of clear edge, so that a turned or scaled picture stays smooth
REACH = 1700  # how far from its origin a drawing with no viewBox may go
BACKDROP = 1200  # a viewBox this wide is a background: what runs out of it is meant to be cut


def pixels(body, box, width, height):
    """The part `box` (x, y, width, height) of the elements `body`, as PNG bytes of that many pixels."""
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" '
                f'height="{height}" viewBox="{" ".join(map(str, box))}" preserveAspectRatio="none" '
                f'stroke-linecap="round" stroke-linejoin="round" font-family="Andika" font-weight="bold">{body}</svg>')
    return call("rsvg-convert", stdin=document.encode())


def _ink(body, box, scale):
    """Left, top, right and bottom of what is drawn within `box`."""
    width, height = math.ceil(box[2] * scale), math.ceil(box[3] * scale)
    alpha = Image.open(io.BytesIO(pixels(body, box, width, height))).convert("RGBA").getchannel("A")
    found = alpha.getbbox()
    if not found:
        return None
    if min(found[0], found[1], width - found[2], height - found[3]) == 0:
        raise ContentError('the drawing runs far outside its picture: set a viewBox that holds it, or data-clip="yes"')
    return [box[index % 2] + value * (box[2] / width, box[3] / height)[index % 2] for index, value in enumerate(found)]


def _fitted(body):
    rough = _ink(body, [-REACH, -REACH, 2 * REACH, 2 * REACH], 1 / 8)
    if not rough:
        raise ContentError("nothing is drawn")
    left, top, right, bottom = (round(value) for value in rough)
    left, top, right, bottom = map(round, _ink(body, [left - 40, top - 40, right - left + 80, bottom - top + 80], 1))
    return [left - MARGIN, top - MARGIN, right - left + 2 * MARGIN, bottom - top + 2 * MARGIN]


def _grown(body, box):
    """`box`, grown about its centre until the drawing and its margin fit."""
    x, y, width, height = box
    slack = 24 + round(max(width, height) / 4)
    ink = _ink(body, [x - slack, y - slack, width + 2 * slack, height + 2 * slack], 1)
    if not ink:
        return box
    across = math.ceil(max(0, x - ink[0] + MARGIN, ink[2] - x - width + MARGIN) - 0.01)
    down = math.ceil(max(0, y - ink[1] + MARGIN, ink[3] - y - height + MARGIN) - 0.01)
    return [x - across, y - down, width + 2 * across, height + 2 * down]


def density(width, height):
    """Pixels to a design pixel: 2 for props, falling to 1.2 for backgrounds, and no side above 4096."""
    return min(max(1.2, min(2, math.sqrt(1e6 / (width * height)))), 4096 / max(width, height))


def _listed(*values):
    return ",".join(f"{round(value, 4) + 0:g}" for value in values)


def render(out, body, frame):
    drawn = frame.get("box")
    if not drawn:
        box = _fitted(body)
    elif frame.get("clip", "border" in frame or drawn[2] >= BACKDROP):
        box = drawn
    else:
        box = _grown(body, drawn)
    x, y, width, height = box
    scale = frame["scale"][0] if "scale" in frame else density(width, height)
    out.write_bytes(pixels(body, box, max(1, round(width * scale)), max(1, round(height * scale))))

    if "origin" in frame or not (drawn or "pivot" in frame):
        origin = frame.get("origin", (0, 0))
    else:
        within, pivot = drawn or box, frame.get("pivot", (0.5, 0.5))
        origin = within[0] + within[2] * pivot[0], within[1] + within[3] * (1 - pivot[1])
    facts = {"size": _listed(width, height), "pivot": _listed((origin[0] - x) / width, 1 - (origin[1] - y) / height)}
    if "border" in frame:
        facts["border"] = _listed(*(frame["border"] * 4)[:4])
    return facts
