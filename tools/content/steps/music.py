"""The scores of content/music/<name>.txt."""

import re

from .. import rows, score
from ..build import ContentError, shown


def _bar(text, steps, start, pitch):
    notes, end = score.notes(text, start, pitch)
    if abs(end - start - steps) > 1e-6:
        raise ContentError(f'the bar "{text.strip()}" has {end - start:g} steps, not {steps}')
    return notes


def _track(row, steps, chords):
    """A melody or a pattern of chord tones, repeated for as long as the chords last."""
    match = re.fullmatch(r"(\w+) (\d+)(?: on (\S+))?(?: bars (\d+)-(\d+))?", row.name)
    if not match or not row.text:
        raise ContentError('expected "INSTRUMENT VELOCITY [on NOTE] [bars A-B]: NOTES"')
    first, last = int(match[4] or 1) - 1, min(int(match[5] or len(chords)), len(chords))
    bars, played = [bar for bar in re.split(r"[|\n]", row.text) if bar.strip()], []
    for index in range(first, last):
        pitch = score.chord(chords[index], score.key(match[3])) if match[3] else score.key
        played += _bar(bars[(index - first) % len(bars)], steps, index * steps, pitch)
    return score.program(match[1]), int(match[2]), played


def plan(build):
    for path in build.files("music", "*.txt"):
        settings, tracks = {"tempo": "100", "bar": "8", "loop": "yes", "chords": ""}, []
        lines = rows.read(build, path)
        settings |= {row.name: row.text for row in lines if row.name in settings}
        chords = settings["chords"].replace("|", " ").split()
        if not (chords and all(re.fullmatch(r"[1-9]\d*", settings[name]) for name in ("tempo", "bar"))):
            build.errors.append(f"{shown(path)}: a score needs chords, and whole numbers for tempo and bar")
            continue
        steps, known_errors = int(settings["bar"]), len(build.errors)
        for row in lines:
            if row.name not in settings:
                with build.reporting(row.origin):
                    tracks.append(_track(row, steps, chords))
        if len(build.errors) > known_errors:
            continue
        build.add(str(path.relative_to(build.source).with_suffix(".ogg")), shown(path), score.music, tracks,
                  30 / int(settings["tempo"]), steps * len(chords), settings["loop"] != "no")
