"""The pinned npm picture sets, installed once in the cache and split into a file for each icon."""

import json
import re
import shutil
import tempfile
from pathlib import Path

from .build import ROOT, ContentError, call, file_digest, locked

PINS = ROOT / "tools/icons"
# One flat set, as flat as the scenes: a glossy, shaded set beside them reads as a placeholder, so the build names the
# sets it has refused wherever they are still asked for.
SETS = {"fluent": ("fluent-emoji-flat", 32)}
REFUSED = {"noto": "glossy and shaded"}
ADDRESS = re.compile(r"(?<![\w/-])(fluent|noto)/([a-z0-9]+(?:-[a-z0-9]+)*)")


def is_icon(reference):
    """Whether a reference such as "fluent:cat" names an icon of a set rather than a drawing."""
    return reference.partition(":")[0] in SETS.keys() | REFUSED.keys()


def folder(cache):
    """Where the icons are, as <set>/<name>; installs them on first use."""
    home = cache / "icons" / file_digest(PINS / "package-lock.json")
    if not home.exists():
        with locked(cache / "icons/lock"):
            if not home.exists():
                _install(home)
    return home


def _install(home):
    print("Installing the picture sets with npm", flush=True)
    with tempfile.TemporaryDirectory(dir=home.parent) as scratch:
        shutil.copytree(PINS, scratch, dirs_exist_ok=True)
        call("npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", cwd=scratch)
        for prefix, (package, _) in SETS.items():
            data = json.loads(Path(scratch, "node_modules/@iconify-json", package, "icons.json").read_bytes())
            bodies = {name: icon["body"] for name, icon in data["icons"].items()}
            bodies |= {name: bodies[alias["parent"]] for name, alias in data.get("aliases", {}).items()}
            Path(scratch, "split", prefix).mkdir(parents=True)
            for name, text in bodies.items():
                Path(scratch, "split", prefix, name).write_text(text, encoding="utf-8")
        Path(scratch, "split").rename(home)


def body(cache, reference):
    """The SVG elements of an icon such as "fluent:red-apple", and the side of the square that they fill."""
    prefix, _, name = reference.partition(":")
    if prefix in REFUSED:
        raise ContentError(f'"{reference}" is from a set that is {REFUSED[prefix]} beside the flat scenes: '
                           f'draw from the flat set, as "fluent:{name}", or in content/art')
    if prefix not in SETS:
        raise ContentError(f'no picture set "{prefix}"')
    path = folder(cache) / prefix / name
    if not re.fullmatch(r"[a-z0-9-]+", name) or not path.is_file():
        import difflib
        close = difflib.get_close_matches(name, [each.name for each in (folder(cache) / prefix).iterdir()], 4)
        raise ContentError(f'no icon "{reference}"' + (f" (close: {', '.join(close)})" if close else ""))
    return path.read_text(encoding="utf-8"), SETS[prefix][1]
