"""Colouring pages and distance fields, from the rows of content/sources/coloring and content/sources/sdf."""

import io
import json
import math

from PIL import Image, ImageChops, ImageDraw

from .. import art, jigsaw, parts, raster, rows
from ..build import ContentError, call
from .files import FONTS

PAGE_OPTIONS = {"size": 1024, "colors": 12, "line": 7}
FIELD_DISTANCE = 32


def _drawn(body, frame, out):
    """The drawing's picture, and its facts as numbers."""
    facts = raster.render(out, body, frame)
    picture = Image.open(io.BytesIO(out.read_bytes())).convert("RGBA")
    return picture, {key: [float(each) for each in value.split(",")] for key, value in facts.items()}


def _bottom_up(picture):
    return picture.transpose(Image.Transpose.FLIP_TOP_BOTTOM)


def _rect(left, bottom, right, top):
    return {"_hasValue": True, "_min": [int(left), int(bottom)], "_max": [int(right), int(top)]}


def _area(number, line):
    value, *rest = line.split()
    labels = [rest[start:start + 7] for start in range(4, len(rest), 7)]
    return {"_id": number, "_color": f"#{int(value):08X}", "_bounds": _rect(*rest[:4]),
            "_textBounds": [{"_rect": _rect(*corners), "_angle": int(angle), "_aspect": [float(across), float(up)]}
                            for across, up, angle, *corners in labels]}


def _is_unpainted(color):
    """Paper, and the whites and near-blacks of eyes and gleams."""
    *channels, alpha = bytes.fromhex(color[1:])
    return alpha == 0 or min(channels) > 220 or max(channels) < 72


def _config(kind, fields, listed, items):
    lines = [f"type: {kind}", *(f"{key}: {json.dumps(value)}" for key, value in fields.items()), f"{listed}:"]
    return "\n".join(lines + [f"  - {json.dumps(item, ensure_ascii=False)}" for item in items]) + "\n"


def page_drawing(scratch, body, frame, options):
    """A drawing at the page's size, with room for the outline about it. `scratch` is a file it may write."""
    body, margin = f'<g shape-rendering="crispEdges" text-rendering="optimizeSpeed">{body}</g>', options["line"] + 4
    frame = {"clip": False} | frame
    _, facts = _drawn(body, frame | {"scale": [0.1]}, scratch)
    drawing, _ = _drawn(body, frame | {"scale": [(options["size"] - 2 * margin) / max(facts["size"])]}, scratch)
    return drawing.crop((-margin, -margin, drawing.width + margin, drawing.height + margin))


def page(outs, tool, name, body, frame, options):
    _import(outs, tool, name, page_drawing(outs[0], body, frame, options), options)


LETTER_COLOURS = ["#F2594B", "#4A9DF0", "#FFD763", "#6BCB52", "#A678E8", "#FFAA33"]
STAR_PLACES = [(0.1, 0.12), (0.9, 0.16), (0.08, 0.86), (0.92, 0.9)]  # shares of the page, from its top left


def _star(draw, centre, radius, colour):
    points = [centre + radius * (1 if k % 2 == 0 else 0.45) * complex(math.sin(k * math.pi / 5), -math.cos(k * math.pi / 5))
              for k in range(10)]
    draw.polygon([(point.real, point.imag) for point in points], fill=colour)


def letter_page(outs, tool, name, font, letter, cuts, options):
    _import(outs, tool, name, letter_drawing(font, letter, cuts, options), options)


def letter_drawing(font, letter, cuts, options):
    """A capital of the reading font cut into pieces of different colours, as its jigsaw is cut, with stars about it."""
    glyph, _ = jigsaw._glyph(font, letter)
    regions = jigsaw._pieces(glyph, jigsaw._seams(glyph, cuts))
    side = max(glyph.size) * 1.3
    canvas = Image.new("RGBA", (round(side), round(side)), (0, 0, 0, 0))
    offset = ((canvas.width - glyph.width) // 2, (canvas.height - glyph.height) // 2)
    colours = LETTER_COLOURS[:max(2, min(len(regions), options["colors"]))]
    for index, region in enumerate(regions):
        mask = Image.new("L", glyph.size)
        draw = ImageDraw.Draw(mask)
        for y, first, last in region:
            draw.line((first, y, last, y), 255)
        mask = ImageChops.darker(jigsaw._grown(mask, 0.8), glyph)
        layer = Image.new("RGBA", glyph.size, colours[index % len(colours)])
        layer.putalpha(mask)
        canvas.alpha_composite(layer, offset)
    draw = ImageDraw.Draw(canvas)
    for index, (across, down) in enumerate(STAR_PLACES):
        _star(draw, complex(across * side, down * side), side * 0.075, colours[(index + 1) % len(colours)])
    margin = options["line"] + 4
    scale = (options["size"] - 2 * margin) / side
    drawing = canvas.resize((round(side * scale), round(side * scale)), Image.Resampling.NEAREST)
    return drawing.crop((-margin, -margin, drawing.width + margin, drawing.height + margin))


def cut(tool, drawing, options, areas_file, outline_file):
    """The page's area records, and the colours that are not painted; the files get its areas and its outline."""
    printed = call(tool, "coloring", *drawing.size, options["colors"], options["line"], areas_file, outline_file,
                   stdin=_bottom_up(drawing).tobytes())
    areas = [_area(number, line) for number, line in enumerate(printed.decode().splitlines())]
    return areas, [color for color in dict.fromkeys(area["_color"] for area in areas) if _is_unpainted(color)]


def _import(outs, tool, name, drawing, options):
    config, areas_file, outline_file = outs
    areas, ignored = cut(tool, drawing, options, areas_file, outline_file)
    fields = {"_coloring": f"coloring/{name}", "_outline": f"coloring/{name}-outline", "_ignoreColors": ignored}
    config.write_text(_config("TovuColoringRLEConfig", fields, "_areas", areas), encoding="utf-8")


def _parts(outs, tool, name, origin, drawing, options):
    scratch = outs[0].parent
    areas, ignored = cut(tool, drawing, options, scratch / "areas.bytes", scratch / "outline.bytes")
    parts.template(outs, tool, name, origin, areas, ignored, scratch / "areas.bytes")


def parts_page(outs, tool, name, origin, body, frame, options):
    """The page as a template made of parts; its outline is the page's own."""
    _parts(outs, tool, name, origin, page_drawing(outs[1], body, frame, options), options)


def parts_letter_page(outs, tool, name, origin, font, letter, cuts, options):
    _parts(outs, tool, name, origin, letter_drawing(font, letter, cuts, options), options)


def field(out, tool, body, frame):
    picture, facts = _drawn(body, frame, out)
    size = [round(side) for side in facts["size"]]
    picture = picture.resize(size, Image.Resampling.BOX)
    grown = [side + 2 * FIELD_DISTANCE for side in size]
    pixels = call(tool, "field", *size, FIELD_DISTANCE, stdin=_bottom_up(picture).tobytes())
    _bottom_up(Image.frombytes("RGBA", grown, pixels)).save(out, "PNG")
    pivot = [(share * side + FIELD_DISTANCE) / whole for share, side, whole in zip(facts["pivot"], size, grown)]
    return {"size": "{},{}".format(*grown), "pivot": "{:.5f},{:.5f}".format(*pivot)}


def pairs(out, names):
    items = [{"_sprite": name, "_sdfSprite": f"{name}Sdf"} for name in names]
    out.write_text(_config("TovuSdfFolderConfig", {}, "_sdfSprites", items), encoding="utf-8")


INDEXED_OPTIONS = {"size": 256, "colors": 8}


def indexed(outs, name, body, frame, options):
    """A picture of one palette index a pixel, bottom row first: 0 for the background, and an area for every other."""
    config, pixels = outs
    drawing, facts = _drawn(body, {"clip": False} | frame | {"scale": [0.1]}, config)
    drawing, _ = _drawn(body, {"clip": False} | frame | {"scale": [options["size"] / max(facts["size"])]}, config)
    opaque = drawing.getchannel("A").point(lambda alpha: 255 if alpha > 127 else 0)
    flat = Image.new("RGB", drawing.size, "white")
    flat.paste(drawing.convert("RGB"), mask=opaque)
    quantized = flat.quantize(colors=options["colors"], method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = quantized.getpalette()[:3 * options["colors"]]
    indices = bytes(0 if not inside else index + 1
                    for index, inside in zip(quantized.getdata(), opaque.getdata()))
    pixels.write_bytes(_bottom_up(Image.frombytes("L", drawing.size, indices)).tobytes())
    colours = ["#00000000"] + [f"#{palette[3 * i]:02X}{palette[3 * i + 1]:02X}{palette[3 * i + 2]:02X}FF"
                               for i in range(len(palette) // 3)]
    fields = {"_pixels": f"indexed/{name}", "_width": drawing.width, "_height": drawing.height}
    areas = [{"_id": i, "_color": colour} for i, colour in enumerate(colours)]
    config.write_text(_config("TovuColoring", fields, "_areas", areas), encoding="utf-8")


def _page_options(words, origin, defaults=None):
    options = dict(defaults or PAGE_OPTIONS)
    for word in words:
        key, _, value = word.partition("=")
        if key not in options or not value.isdigit() or not 0 < int(value) <= (4096 if key == "size" else 64):
            raise ContentError(f'{origin}: expected size=N, colors=N or line=N, not "{word}"')
        options[key] = int(value)
    return options


def _reference(name):
    """A picture's address as art.drawing wants it."""
    return name.replace("/", ":", 1) if name.startswith("fluent/") else name


def _rows(build, folder):
    return [row for path in build.files(f"sources/{folder}", "*.txt") for row in rows.read(build, path)]


def plan(build):
    pages, folders, indexed_pages = _rows(build, "coloring"), _rows(build, "sdf"), _rows(build, "indexed")
    if not pages and not folders and not indexed_pages:
        return
    for row in indexed_pages:
        with build.reporting():
            name, *words = row.text.split() or [""]
            options = _page_options(words, row.origin, INDEXED_OPTIONS)
            if options["colors"] > 255:
                raise ContentError(f"{row.origin}: a grid of bytes names at most 255 colours")
            build.add([f"config/indexed/{row.name}.yaml", f"indexed/{row.name}.bytes"], row.origin, indexed, row.name,
                      *art.drawing(build, _reference(name), row.origin), options)
    tool = build.tool("picture-import", "src/imaging/pixels", "src/imaging/shapes/ContourTracer.cpp",
                      "src/engine/base/Errors.cpp", "src/engine/base/Format.cpp")
    cuts = {row.name: row.text.split()[1:] for row in rows.read(build, build.source / "sources/letters/jigsaws.txt")}
    for row in pages:
        with build.reporting():
            name, *words = row.text.split() or [""]
            addresses = [f"config/coloring/{row.name}.yaml", f"coloring/{row.name}.bytes",
                         f"coloring/{row.name}-outline.bytes"]
            templates = [f"templates/coloring-parts/{row.name}.yaml", f"coloring-parts/{row.name}.png"]
            if name.startswith("letter:"):
                letter = name.partition(":")[2]
                if letter not in cuts:
                    raise ContentError(f'{row.origin}: no cuts for the letter "{letter}" in sources/letters/jigsaws.txt')
                build.add(addresses, row.origin, letter_page, tool, row.name, FONTS["bold"], letter, cuts[letter],
                          _page_options(words, row.origin))
                build.add(templates, row.origin, parts_letter_page, tool, row.name, row.origin, FONTS["bold"], letter,
                          cuts[letter], _page_options(words, row.origin))
                continue
            drawing = art.drawing(build, _reference(name), row.origin)
            build.add(addresses, row.origin, page, tool, row.name, *drawing, _page_options(words, row.origin))
            build.add(templates, row.origin, parts_page, tool, row.name, row.origin, *drawing,
                      _page_options(words, row.origin))
    for row in folders:
        build.add(f"config/sdf/{row.name}.yaml", row.origin, pairs, row.text.split())
        for name in row.text.split():
            with build.reporting():
                if f"{name}Sdf.png" not in build.assets:
                    build.add(f"{name}Sdf.png", row.origin, field, tool, *art.drawing(build, _reference(name), row.origin))
                if name != _reference(name) and f"{name}.png" not in build.assets:
                    art.picture(build, f"{name}.png", _reference(name), row.origin)
