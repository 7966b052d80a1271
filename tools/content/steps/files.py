"""Data that ships as it is written, the fonts, and the icons that the data names."""

from pathlib import Path

from .. import art, icons
from ..build import shown

RENDERED = {"art", "voice", "sounds", "music", "supplied", "sources"}
FONTS = {"bold": Path("/usr/share/fonts/truetype/andika/Andika-Bold.ttf"),
         "regular": Path("/usr/share/fonts/truetype/andika/Andika-Regular.ttf")}


def plan(build):
    for weight, path in FONTS.items():
        build.copy(f"fonts/andika-{weight}.ttf", path)
    named = {}
    for path in build.files("."):
        address = path.relative_to(build.source)
        if address.parts[0] in RENDERED:
            continue
        build.copy(str(address), path)
        if path.suffix in (".yaml", ".csv", ".json", ".txt"):
            text = path.read_text(encoding="utf-8", errors="replace")
            asked = any(f"{each}/" in text for each in icons.SETS.keys() | icons.REFUSED.keys())
            for match in icons.ADDRESS.finditer(text) if asked else ():
                named.setdefault(match[0], f"{shown(path)}:{text.count(chr(10), 0, match.start()) + 1}")
    for name, origin in named.items():
        with build.reporting():
            art.picture(build, name + ".png", name.replace("/", ":"), origin)
