"""Puts the files of content/supplied (paintings, recordings) in the place of the generated ones."""

import os
import shutil

from PIL import Image

from .build import ContentError, call, shown

_PICTURES, _SOUNDS = (".png", ".jpg", ".jpeg"), (".wav", ".ogg", ".flac")
# The app's own resampling ticks faintly at any other sample rate.
_RATES = (22050, 44100)


def _picture(out, path, facts):
    try:
        with Image.open(path) as image:
            image.convert("RGBA").save(out)
            return {"size": f"{image.width},{image.height}", "pivot": "0.5,0.5"} | facts
    except OSError:
        raise ContentError("not a picture that can be read") from None


def _sound(out, path):
    if out.suffix == path.suffix and int(call("soxi", "-r", path)) in _RATES:
        shutil.copyfile(path, out)
    else:
        call("sox", "-R", path, *(("-b", 16) if out.suffix == ".wav" else ()), out, "rate", _RATES[-1])
    return {"seconds": f"{float(call('soxi', '-D', out)):.3f}"}


def apply(build):
    """A supplied file keeps the address of the one it replaces, and a picture also its size, pivot and border."""
    for path in build.files("supplied"):
        address = str(path.relative_to(build.source / "supplied"))
        stem, extension = os.path.splitext(address)
        if extension in _PICTURES:
            address = stem + ".png"
        elif extension in _SOUNDS:
            address = next((stem + each for each in _SOUNDS if stem + each in build.assets),
                           stem + extension.replace(".flac", ".ogg"))
        replaced = build.assets.pop(address, None)
        with build.reporting():
            if extension in _PICTURES:
                build.add(address, shown(path), _picture, path, replaced.facts if replaced else {})
            elif extension in _SOUNDS:
                build.add(address, shown(path), _sound, path)
            else:
                build.copy(address, path)
    build.run()
