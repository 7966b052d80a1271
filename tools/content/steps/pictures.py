"""Every drawing of content/art."""

from .. import art


def plan(build):
    for name, node in art.library(build).pictures.items():
        with build.reporting():
            art.picture(build, name + ".png", name, node.origin)
