"""Fails a story sprite that is meant to glow but has no distance field, since such a sprite never glows."""

import yaml

from .. import rows
from ..build import ContentError, shown

# The story kit's templates that make their own sprite glow, and the parameter that names its picture.
GLOWING = {"templates/story/kit/prop": "image", "templates/story/kit/static-prop": "image",
           "templates/story/kit/view-object": "image"}
CHARACTER = "templates/story/kit/character"


def _value(node, key):
    for name, value in node.value if isinstance(node, yaml.MappingNode) else []:
        if isinstance(name, yaml.ScalarNode) and name.value == key:
            return value
    return None


def _scalar(node):
    return node.value if isinstance(node, yaml.ScalarNode) else None


def _picture(sprite):
    """The address that a `Sprite` entry shows: its single value, or its `image`."""
    return _scalar(sprite) if isinstance(sprite, yaml.ScalarNode) else _scalar(_value(sprite, "image"))


def glowing(node):
    """Gives (picture, line) for each sprite below the node that a StoryHighlight makes glow."""
    if isinstance(node, yaml.SequenceNode):
        for each in node.value:
            yield from glowing(each)
        return
    if not isinstance(node, yaml.MappingNode):
        return
    used = _scalar(_value(node, "use"))
    if _value(node, "StoryHighlight") is not None and (sprite := _value(node, "Sprite")) is not None:
        yield _picture(sprite), node.start_mark.line + 1
    if used in GLOWING and (image := _scalar(_value(node, GLOWING[used]))):
        yield image, node.start_mark.line + 1
    if used == CHARACTER and (figure := _value(_value(node, "children"), "Figure")) is not None:
        if (sprite := _value(figure, "Sprite")) is not None:
            yield _picture(sprite), figure.start_mark.line + 1
    for _, value in node.value:
        yield from glowing(value)


def plan(build):
    fields = {name for path in build.files("sources/sdf", "*.txt") for row in rows.read(build, path)
              for name in row.text.split()}
    for path in build.files("scenes", "*.yaml") + build.files("templates", "*.yaml"):
        try:
            root = yaml.compose(path.read_text(encoding="utf-8"))
        except yaml.YAMLError:
            continue  # the app's own loader reports it
        for picture, line in glowing(root):
            if picture and not picture.startswith("$") and "${" not in picture and picture not in fields:
                with build.reporting(f"{shown(path)}:{line}"):
                    raise ContentError(f'"{picture}" is to glow but has no distance field: '
                                       "list it in content/sources/sdf")
