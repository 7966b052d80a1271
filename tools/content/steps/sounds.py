"""The effects of content/sounds/*.txt."""

import re

from .. import rows, score
from ..build import ContentError

_LAYER = re.compile(r"(?:@(\d*\.?\d+)\s+)?(?:([+-]\d+)dB\s+)?(?:(synth\s.*)|(\w+)\s+(\d*\.?\d+)\s+(.+))", re.DOTALL)


def _layer(text):
    match = _LAYER.fullmatch(text.strip())
    if not match:
        raise ContentError(f'expected "synth ..." or "INSTRUMENT SECONDS NOTES", not "{text.strip()}"')
    delay, gain = float(match[1] or 0), int(match[2] or 0)
    if match[3]:
        return delay, gain, match[3].split(), None, 0
    return delay, gain, None, (score.program(match[4]), 96, score.notes(match[6])[0]), float(match[5])


def plan(build):
    for path in build.files("sounds", "*.txt"):
        for row in rows.read(build, path):
            with build.reporting(row.origin):
                name, gain = re.fullmatch(r"(.*?)(?:\s+([+-]\d+)dB)?", row.name).groups()
                layers = [_layer(text) for text in row.text.split("&")]
                build.add(f"sfx/{name}.wav", row.origin, score.effect, layers, int(gain or 0))
