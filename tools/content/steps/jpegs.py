"""The drawings that data names as `jpg/<group>/<name>`, as JPEG files in byte assets."""

import io
import re

from PIL import Image

from .. import art, raster
from ..build import shown

ADDRESS = re.compile(r"(?<![\w/-])jpg/([\w-]+(?:/[\w-]+)+)")


def make(out, body, frame):
    raster.render(out, body, frame)
    picture = Image.open(io.BytesIO(out.read_bytes())).convert("RGBA")
    paper = Image.new("RGBA", picture.size, "white")
    Image.alpha_composite(paper, picture).convert("RGB").save(out, "JPEG", quality=88)


def plan(build):
    named = {}
    for path in build.files(".", "*.yaml") + build.files(".", "*.csv"):
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in ADDRESS.finditer(text):
            named.setdefault(match[1], f"{shown(path)}:{text.count(chr(10), 0, match.start()) + 1}")
    for name, origin in named.items():
        with build.reporting():
            build.add(f"jpg/{name}.bytes", origin, make, *art.drawing(build, name, origin))
