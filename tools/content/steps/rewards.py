"""The pictures and voices of the rewards in content/tables/rewards. See docs/rewards.md."""

import io
import re

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from .. import art, raster, rows, speech
from ..build import ContentError
from .words import read, write_table

PREVIEWS, LOW_PREVIEWS, NAMES, LOOKS = "StickersPreviews", "StickersPreviewsLow", "StickersSounds", "stickers"
ILLUSTRATIONS, PAGE_SCALE = "AudioIllustrationsFull", 1.6
SIZE, PIXELS, LOW_PIXELS = 256, 448, 96
INK = (59, 42, 90)


def _grown(mask, reach):
    """`mask` widened by about `reach` pixels, with round corners and a smooth edge."""
    blurred = mask.filter(ImageFilter.GaussianBlur(reach / 1.6))
    hard = blurred.point(lambda value: 255 if value > 14 else 0)
    return hard.filter(ImageFilter.GaussianBlur(3)).point(lambda value: max(0, min(255, (value - 128) * 5 + 128)))


def _without_holes(mask):
    outside = mask.point(lambda value: 255 if value > 127 else 0)
    ImageDraw.floodfill(outside, (0, 0), 128)
    holes = outside.point(lambda value: 255 if value == 0 else 0).filter(ImageFilter.MaxFilter(5))
    return ImageChops.lighter(mask, holes)


def _layer(colour, mask, opacity=1.0):
    layer = Image.new("RGBA", mask.size, colour)
    layer.putalpha(mask.point(lambda value: round(value * opacity)))
    return layer


def sticker(out, body, frame, look, pixels):
    """One look of a sticker. All looks share a frame, so that one can take the place of another."""
    x, y, width, height = frame["box"]
    side = max(width, height) * 1.22
    box = [x + (width - side) / 2, y + (height - side) / 2, side, side]
    drawing = Image.open(io.BytesIO(raster.pixels(body, box, PIXELS, PIXELS))).convert("RGBA")
    shape = _without_holes(_grown(drawing.getchannel("A"), 17))
    if look == "placed":
        shadow = ImageChops.offset(shape, 0, 6).filter(ImageFilter.GaussianBlur(4))
        layers = [_layer(INK, shadow, 0.32), _layer("white", shape), drawing]
    elif look == "waiting":
        ghost = drawing.copy()
        ghost.putalpha(drawing.getchannel("A").point(lambda value: value * 2 // 5))
        edge = ImageChops.subtract(_grown(shape, 9), shape)
        layers = [_layer("white", shape, 0.75), ghost, _layer("#FFD763", edge)]
    else:
        edge = ImageChops.subtract(_grown(shape, 5), shape)
        layers = [_layer(INK, shape, 0.3), _layer("white", edge, 0.6)]
    result = layers[0]
    for layer in layers[1:]:
        result.alpha_composite(layer)
    result.resize((pixels, pixels), Image.LANCZOS).save(out, "PNG")
    return {"size": f"{SIZE},{SIZE}", "pivot": "0.5,0.5"}


def plan_sticker(build, name, image, spoken, origin):
    body, frame = art.drawing(build, image, origin)
    if "box" not in frame:
        raise ContentError(f'"{image}" needs a viewBox to be a sticker')
    for address, look, pixels in ((f"{PREVIEWS}/{name}", "placed", PIXELS),
                                  (f"{LOW_PREVIEWS}/{name}", "placed", LOW_PIXELS),
                                  (f"{LOOKS}/{name}-waiting", "waiting", SIZE),
                                  (f"{LOOKS}/{name}-locked", "locked", SIZE)):
        build.add(address + ".png", origin, sticker, body, frame, look, pixels)
    speech.word(build, f"{NAMES}/{name}.wav", spoken, origin)


def page(out, body, frame, side):
    """The left (0) or right (1) half of an illustration, as a JPEG."""
    x, y, width, height = frame["box"]
    half = raster.pixels(body, [x + side * width / 2, y, width / 2, height], round(width / 2 * PAGE_SCALE),
                         round(height * PAGE_SCALE))
    Image.open(io.BytesIO(half)).convert("RGB").save(out, "JPEG", quality=90)


def plan_pictures(build):
    """The previews of books, tracks and chapters, and the illustrations of the last two, from art/tales.svg."""
    previews, illustrations = {}, {}
    for table in ("sticker-books", "audio-books", "story-books", "tracks", "chapters"):
        previews |= read(build, f"rewards/{table}.csv", "Preview")
    for table, column in (("tracks", "Illustration"), ("chapters", "Preview")):
        illustrations |= read(build, f"rewards/{table}.csv", column)
    for name, origin in previews.items():
        with build.reporting():
            for group, pixels in ((PREVIEWS, PIXELS), (LOW_PREVIEWS, LOW_PIXELS)):
                art.picture(build, f"{group}/{name}.png", f"tales/preview-{name}", origin, scale=[pixels / SIZE])
    for name, origin in illustrations.items():
        with build.reporting():
            for side, suffix in enumerate("LR"):
                build.add(f"{ILLUSTRATIONS}/{name}_{suffix}.bytes", origin, page,
                          *art.drawing(build, f"tales/{name}", origin), side)


def written(tale):
    """A tale's voice script as its page shows it: without the title, the stresses and the directions."""
    paragraphs = re.sub(r"\+|\[[^\]]*\]", "", tale).split("\n")[1:]
    return "\n".join(" ".join(paragraph.split()) for paragraph in paragraphs)


def plan_tracks(build):
    columns = ["Track", "AudioBook", "Title", "Preview", "Illustration"]
    tales = {row.name: row.text for row in rows.read(build, build.source / "voice/tales.txt")}
    table = []
    for *cells, origin in read(build, "rewards/tracks.csv", *columns):
        with build.reporting(origin):
            if cells[0] not in tales:
                raise ContentError(f'content/voice/tales.txt has no tale "{cells[0]}"')
            table.append([*cells, written(tales[cells[0]])])
    build.add("tables/generated/tracks.csv", "content/tables/rewards/tracks.csv", write_table, [*columns, "Text"], table)


def plan(build):
    if not (build.source / "tables/rewards").exists():
        return
    for book, _ in read(build, "rewards/sticker-books.csv", "Book"):
        for row in read(build, f"rewards/stickers-{book}.csv", "Sticker", "Image", "Spoken"):
            with build.reporting(row[-1]):
                plan_sticker(build, *row)
    plan_tracks(build)
    plan_pictures(build)
