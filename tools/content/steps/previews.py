"""A small copy of every game's preview, which the map shows while the full one is not loaded."""

from .. import art

SCALE = 0.25


def plan(build):
    for name, node in art.library(build).pictures.items():
        group, _, game = name.partition("/")
        if group == "previews":
            with build.reporting(node.origin):
                art.picture(build, f"previews-small/{game}.png", name, node.origin, scale=[SCALE])
