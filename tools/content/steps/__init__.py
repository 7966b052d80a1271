"""Every module here has a `plan(build)` that adds its assets to the build."""
