"""The spoken lines of content/voice/<group>.txt."""

from .. import rows, speech


def plan(build):
    for path in build.files("voice", "*.txt"):
        settings = {"@speaker": "narrator", "@address": f"{path.relative_to(build.source).with_suffix('')}/*.ogg"}
        for row in rows.read(build, path):
            if row.name in settings:
                settings[row.name] = row.text
                continue
            with build.reporting():
                address = settings["@address"].replace("*", row.name)
                speech.say(build, address, row.text, row.origin, settings["@speaker"], row.lines)
