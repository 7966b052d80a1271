"""Reads the SVG sheets of content/art and turns each drawing, with all that it uses, into a standalone document."""

import functools
import re
from xml.parsers import expat
from xml.sax.saxutils import escape

from . import icons, paint, raster
from .build import ContentError, digest, shown

_PAINTS = {"fill", "stroke", "color", "stop-color", "flood-color"}
_NOT_DRAWN = {"symbol", "defs", "style", "title", "desc", "linearGradient", "radialGradient", "clipPath", "mask",
              "filter", "pattern"}
_NOT_INHERITED = {"id", "viewBox", "width", "height", "version", "x", "y"}


def numbers(text, *counts):
    try:
        values = [float(each) for each in text.replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) not in counts:
        raise ContentError(f'"{text}" should be {" or ".join(map(str, counts))} number(s)')
    return values


class Node:
    """An SVG element. Its children are nodes and strings."""

    def __init__(self, sheet, line, tag, attributes):
        self.sheet, self.line, self.tag, self.attributes, self.children = sheet, line, tag, attributes, []

    @property
    def origin(self):
        return f"{shown(self.sheet.path)}:{self.line}"

    @property
    def elements(self):
        return [child for child in self.children if isinstance(child, Node)]

    def variant(self, values):
        """A copy with `$` and `$1` replaced by the first value, `$2` by the second, and so on."""
        def fill(text):
            return re.sub(r"\$([1-9]?)", lambda match: values[min(int(match[1] or 1), len(values)) - 1], text)
        copy = Node(self.sheet, self.line, self.tag, {key: fill(value) for key, value in self.attributes.items()})
        copy.children = [child.variant(values) if isinstance(child, Node) else fill(child) for child in self.children]
        return copy


class Sheet:
    """One SVG file: its elements by id, and its style sheets."""

    def __init__(self, path, name):
        self.path, self.prefix, self.ids, self.styles = path, "s" + digest(name)[:6], {}, []
        self.root = self._parse()
        self._index(self.root)

    def _parse(self):
        parser, stack = expat.ParserCreate(), [Node(self, 0, "", {})]

        def start(tag, attributes):
            attributes = {key.removeprefix("xlink:"): value for key, value in attributes.items()}
            stack.append(Node(self, parser.CurrentLineNumber, tag, attributes))

        def end(_):
            node = stack.pop()
            each = node.attributes.pop("data-each", None)
            stack[-1].children += [node.variant(values.split(":")) for values in each.split()] if each else [node]

        def characters(text):
            if text.strip():
                stack[-1].children.append(text)

        parser.buffer_text = True
        parser.StartElementHandler, parser.EndElementHandler, parser.CharacterDataHandler = start, end, characters
        try:
            parser.Parse(self.path.read_bytes(), True)
        except expat.ExpatError as error:
            raise ContentError(f"{shown(self.path)}:{error.lineno}: {expat.ErrorString(error.code)}") from None
        return stack[0].children[0]

    def _index(self, node):
        name = node.attributes.get("id")
        if name and self.ids.setdefault(name, node) is not node:
            raise ContentError(f'{node.origin}: the id "{name}" is already used on line {self.ids[name].line}')
        if node.tag == "style":
            self.styles.append("".join(node.children))
        for child in node.elements:
            self._index(child)


class Library:
    """Every drawing of content/art, by address without the extension."""

    def __init__(self, build):
        self.cache, self.pictures, self._shared, self._written = build.cache, {}, [], {}
        for path in build.files("art", "*.svg"):
            with build.reporting():
                self._read(path, path.relative_to(build.source / "art").with_suffix(""))

    def _read(self, path, name):
        sheet = Sheet(path, str(name))
        if name.name.startswith("_"):
            self._shared.insert(0, sheet)
            return
        group = name.parent if name.parent.name else name
        found = [(node.attributes.get("id", "_"), node) for node in sheet.root.elements if node.tag == "symbol"]
        draws = any(node.tag not in _NOT_DRAWN and not node.attributes.get("id", "").startswith("_")
                    for node in sheet.root.elements)
        if name.parent.name and draws and ("viewBox" in sheet.root.attributes or not found):
            found.append((name.name, sheet.root))
        for symbol, node in found:
            address = f"{group}/{symbol}"
            if not symbol.startswith("_") and self.pictures.setdefault(address, node) is not node:
                raise ContentError(f"{node.origin}: {address} is already drawn at {self.pictures[address].origin}")

    def document(self, node):
        """The elements that draw `node` in its own coordinates, with everything they refer to."""
        definitions, styles, waiting, seen = {}, {}, [node], set()
        while waiting:
            each = waiting.pop()
            if each in seen:
                continue
            seen.add(each)
            text, needs, extras = self._definition(each)
            styles |= dict.fromkeys(each.sheet.styles)
            definitions |= extras | {self._id(each): text}
            waiting += needs
        style = f"<style>{escape(''.join(styles))}</style>" if styles else ""
        return f'{style}<defs>{"".join(definitions.values())}</defs><use href="#{self._id(node)}"/>'

    @staticmethod
    def _id(node):
        return f"{node.sheet.prefix}-{digest(node.attributes.get('id', ''))[:10]}"

    def _find(self, reference, sheet):
        if not reference.startswith("#"):
            found = self.pictures.get(reference)
        else:
            near = [each for each in self._shared if sheet.path.is_relative_to(each.path.parent)]
            near.sort(key=lambda each: -len(each.path.parts))
            found = next((each.ids[reference[1:]] for each in [sheet, *near] if reference[1:] in each.ids), None)
        if not found:
            raise ContentError(f'nothing is called "{reference}"')
        return found

    def _definition(self, node):
        if node not in self._written:
            needs, extras = [], {}
            self._written[node] = self._write(node, needs, extras, top=True), needs, extras
        return self._written[node]

    def _write(self, node, needs, extras, top=False):
        if isinstance(node, str):
            return escape(node)
        if node.tag == "style" or ":" in node.tag or (not top and node.tag in ("symbol", "defs")):
            return ""
        tag, attributes = node.tag, node.attributes
        if top and (tag == "symbol" or node is node.sheet.root):
            inherited = node.sheet.root.attributes | attributes
            tag, attributes = "g", {key: value for key, value in inherited.items() if key not in _NOT_INHERITED}
        attributes = {key: value for key, value in attributes.items()
                      if key != "id" and ":" not in key and not key.startswith(("data-", "xmlns"))}
        try:
            self._link(node, attributes, needs, extras)
        except ContentError as error:
            raise ContentError(f"{node.origin}: {error}") from None
        if top:
            attributes["id"] = self._id(node)
        written = "".join(f' {key}="{escape(value, {chr(34): "&quot;"})}"' for key, value in attributes.items())
        return f"<{tag}{written}>{''.join(self._write(child, needs, extras) for child in node.children)}</{tag}>"

    def _link(self, node, attributes, needs, extras):
        """Rewrites paints and references in `attributes` as plain SVG, and notes what they need."""
        def refer(reference):
            needs.append(self._find(reference, node.sheet))
            return "#" + self._id(needs[-1])

        for key, value in attributes.items():
            if "url(#" in value:
                attributes[key] = re.sub(r"url\((#[^)]+)\)", lambda match: f"url({refer(match[1])})", value)
            elif key in _PAINTS and (gradient := paint.gradient(value)):
                extras[gradient[0]], attributes[key] = gradient[1], f"url(#{gradient[0]})"
            elif key in _PAINTS:
                attributes[key] = paint.colour(value)
        reference, box = attributes.get("href", ""), None
        if icons.is_icon(reference):
            name = reference.replace(":", "-")
            body, side = icons.body(self.cache, reference)
            extras[name] = f'<g id="{name}" fill="#000" stroke="none">{body}</g>'
            attributes["href"], box = "#" + name, [0, 0, side, side]
        elif reference and not reference.startswith("data:"):
            attributes["href"] = refer(reference)
            if "viewBox" in needs[-1].attributes:
                box = numbers(needs[-1].attributes["viewBox"], 4)
        if node.tag == "use":
            _place(attributes, box)


def _place(attributes, box):
    """Folds a <use>'s x, y, rotate, scale, width and height into its transform."""
    x, y, turn, width, height = (numbers(attributes.pop(key, "0"), 1)[0]
                                 for key in ("x", "y", "rotate", "width", "height"))
    scale = numbers(attributes.pop("scale", "1"), 1, 2)
    transform = f"{attributes.get('transform', '')} translate({x} {y}) rotate({turn}) scale({scale[0]} {scale[-1]})"
    if width or height:
        if not box:
            raise ContentError("width and height need a drawing with a viewBox; use scale")
        fit = min(wanted / side for wanted, side in ((width, box[2]), (height, box[3])) if wanted)
        spare_x, spare_y = max(0, width - box[2] * fit) / 2, max(0, height - box[3] * fit) / 2
        transform += f" translate({spare_x} {spare_y}) scale({fit}) translate({-box[0]} {-box[1]})"
    attributes["transform"] = transform.strip()


def _frame(node):
    """How a drawing is cut out and measured: the options of raster.render."""
    frame, attributes = {}, node.attributes
    for option, key, counts in (("box", "viewBox", [4]), ("pivot", "data-pivot", [2]), ("origin", "data-origin", [2]),
                                ("border", "data-border", [1, 4]), ("scale", "data-scale", [1])):
        if key in attributes:
            frame[option] = numbers(attributes[key], *counts)
    if "data-clip" in attributes:
        frame["clip"] = attributes["data-clip"] != "no"
    if "box" not in frame and ("border" in frame or frame.get("clip")):
        raise ContentError("data-border and data-clip need a viewBox")
    if min(frame.get("box", [1] * 4)[2:] + frame.get("scale", [])) <= 0:
        raise ContentError("the size and the scale must be above zero")
    return frame


@functools.cache
def library(build):
    return Library(build)


def drawing(build, name, origin):
    """The arguments of raster.render for a drawing ("group/name") or an icon ("fluent:name")."""
    node = library(build).pictures.get(name)
    try:
        if icons.is_icon(name):
            body, side = icons.body(build.cache, name)
            return f'<g transform="scale({128 / side})">{body}</g>', {"box": [0, 0, 128, 128], "scale": [3], "clip": True}
        if not node:
            raise ContentError(f'nothing is called "{name}"')
        frame = _frame(node)
    except ContentError as error:
        raise ContentError(f"{node.origin if node else origin}: {error}") from None
    return library(build).document(node), frame


def picture(build, address, name, origin, **frame):
    """Plans the PNG `address` from a drawing ("group/name") or an icon ("fluent:name")."""
    body, own_frame = drawing(build, name, origin)
    node = library(build).pictures.get(name)
    build.add(address, node.origin if node else origin, raster.render, body, own_frame | frame)
