"""The palette, and the short ways of writing colours and gradients in a drawing."""

import colorsys
import re

from .build import ContentError, digest

PALETTE = {
    "ink": "#3B2A5A", "card": "#FFF9EC", "edge": "#EBCF9C", "gold": "#FFD763", "orange": "#FFAA33",
    "red": "#F2594B", "blue": "#4A9DF0", "violet": "#A678E8", "green": "#6BCB52", "sky": "#6CC8F7",
    "pink": "#FF8FB8", "teal": "#3CC8B4", "brown": "#A9713F", "grey": "#B9B3CB", "skin": "#FFD2AE",
    "white": "#FFFFFF", "black": "#000000",
}
_COLOUR = re.compile(r"(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3}|[a-z]+)([+-]\d+)?(?:/(\d*\.?\d+))?")
_GRADIENT = re.compile(r"([vhdr])\((.*)\)")
_KINDS = {
    "v": ("linearGradient", 'x2="0" y2="1"'), "h": ("linearGradient", ""),
    "d": ("linearGradient", 'x2="1" y2="1"'), "r": ("radialGradient", ""),
}


def _shade(rgb, amount):
    """Lighter mixes with white. Darker gains saturation and turns yellows towards red, so that it is not muddy."""
    if amount >= 0:
        return [part + (1 - part) * amount for part in rgb]
    hue, saturation, value = colorsys.rgb_to_hsv(*rgb)
    if 0.04 < hue < 0.19:
        hue *= 1 + amount * 0.7
    return colorsys.hsv_to_rgb(hue, min(1, saturation * (1 - amount)), value * (1 + amount * 0.8))


def colour(text):
    """Turns "red", "red+30" (lighter), "red-20" (darker) or "red/.5" (translucent) into CSS."""
    match = _COLOUR.fullmatch(text)
    if not match:
        return text
    base = PALETTE.get(match[1], match[1])
    if not match[2] and not match[3]:
        return base
    if not base.startswith("#"):
        raise ContentError(f'"{match[1]}" is not a colour of the palette')
    digits = base[1:] if len(base) == 7 else "".join(digit * 2 for digit in base[1:])
    rgb = _shade([part / 255 for part in bytes.fromhex(digits)], max(-100, min(100, int(match[2] or 0))) / 100)
    return "rgba({},{},{},{})".format(*(round(part * 255) for part in rgb), match[3] or 1)


def gradient(text):
    """Gives the id and the element of "v(sky, white .8)" and its like, or None for any other paint."""
    match = _GRADIENT.fullmatch(text)
    if not match:
        return None
    stops = [stop.split() for stop in match[2].split(",")]
    if len(stops) < 2 or not all(stops):
        raise ContentError(f'"{text}" needs two colours or more')
    elements = "".join(
        f'<stop offset="{stop[1] if len(stop) > 1 else index / (len(stops) - 1)}" stop-color="{colour(stop[0])}"/>'
        for index, stop in enumerate(stops))
    name, (tag, direction) = "g" + digest(text)[:10], _KINDS[match[1]]
    return name, f'<{tag} id="{name}" {direction}>{elements}</{tag}>'
