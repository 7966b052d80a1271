"""Reads the stroke table, content/sources/letters/strokes.txt."""

import bisect
import itertools
import math

from . import rows
from .build import ContentError

_SMALL = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
_SPELLINGS = "a b v g d e yo zh z i y k l m n o p r s t u f kh ts ch sh shch '' 'y ' 'e yu ya".split()
_SAMPLES = 120


def file_name(letter):
    """What the letter's files are called: "_a" for А, and "_a_l" for а."""
    if len(letter) != 1 or letter.lower() not in _SMALL:
        raise ContentError(f'"{letter}" is not a Russian letter')
    return f"_{_SPELLINGS[_SMALL.index(letter.lower())]}{'_l' if letter.islower() else ''}"


class Stroke:
    """One movement of the pen, as a fine polyline of complex points with y up. A dot has a single point."""

    def __init__(self, points):
        self.points = [point for point, last in zip(points, [None, *points]) if last is None or abs(point - last) > 1e-6]
        self._lengths = [0, *itertools.accumulate(abs(b - a) for a, b in itertools.pairwise(self.points))]
        self.length = self._lengths[-1]

    @property
    def is_dot(self):
        return len(self.points) == 1

    @property
    def is_straight(self):
        return len(self.points) == 2

    def at(self, share):
        """The point and the unit direction at a share of the length."""
        wanted = share * self.length
        edge = min(max(bisect.bisect(self._lengths, wanted), 1), len(self.points) - 1)
        start, end = self.points[edge - 1:edge + 1]
        direction = (end - start) / abs(end - start)
        return start + direction * (wanted - self._lengths[edge - 1]), direction


def _point(word):
    x, y = word.split(",")
    return complex(float(x), -float(y))


def _parse(text):
    words, points, steps = iter(text.split()), [], [step / _SAMPLES for step in range(_SAMPLES + 1)]
    try:
        for word in words:
            if word == "curve":
                a, b, c, d = points[-1], _point(next(words)), _point(next(words)), _point(next(words))
                points += [a * (1 - t)**3 + 3 * b * t * (1 - t)**2 + 3 * c * t * t * (1 - t) + d * t**3 for t in steps]
            elif word == "arc":
                centre, radii = _point(next(words)), _point(next(words)).conjugate()
                first, last = math.radians(float(next(words))), math.radians(float(next(words)))
                angles = [first + (last - first) * t for t in steps]
                points += [centre + complex(radii.real * math.cos(a), radii.imag * math.sin(a)) for a in angles]
            elif word != "dot":
                points.append(_point(word))
    except (ValueError, IndexError, StopIteration):
        points = []
    if not points or (len(points) == 1) != text.strip().startswith("dot"):
        raise ContentError(f'"{text.strip()}" is not a stroke')
    return points


def marks(lines):
    """Which strokes are marks above the letter, as the dots of Ё and the breve of Й: each wholly above every stroke
    that reaches lower than it does."""
    lowest = [min(p.imag for p in line) for line in lines]
    return [any(low < own for low in lowest) and
            all(max(p.imag for p in other) < own for other, low in zip(lines, lowest) if low < own)
            for own in lowest]


def read(build, scale, body_centred=False):
    """Gives each row of the table with its strokes, centred on the origin and multiplied by `scale`. Body-centred, a
    letter's marks are left out of the centring, so that Й stands where И does and its breve rises above."""
    letters = []
    for row in rows.read(build, build.source / "sources/letters/strokes.txt"):
        with build.reporting(row.origin):
            file_name(row.name)
            lines = [_parse(text) for text in row.text.split("|")]
            xs = [point.real for line in lines for point in line]
            body = [line for line, mark in zip(lines, marks(lines)) if not (body_centred and mark)]
            ys = [point.imag for line in body for point in line]
            centre = complex(min(xs) + max(xs), min(ys) + max(ys)) / 2
            letters.append((row, [Stroke([(point - centre) * scale for point in line]) for line in lines]))
    return letters
