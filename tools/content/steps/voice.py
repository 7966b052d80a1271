"""The spoken lines of content/voice/<group>.txt."""

import re

from .. import rows, speech

# A child of five follows a spoken task only while it is short. A line that only tells a tale may be longer, and says
# so with `@narration: yes`; such a line asks the child to do nothing.
LONGEST_TASK = 6.0
_TASKS = re.compile(r"(?<![а-яё])(" + "|".join(
    "нажми нажмите нажимай найди перетащи перенеси возьми собери положи полож[ыи] поставь расставь подвинь отодвинь "
    "лови накорми покорми полей покрась взмахни выбери открой проведи веди обведи раскрась прочитай послушай "
    "поворачивай".split()) + r")(?![а-яё])")


def plan(build):
    tasks = []
    for path in build.files("voice", "*.txt"):
        settings = {"@speaker": "narrator", "@address": f"{path.relative_to(build.source).with_suffix('')}/*.ogg",
                    "@narration": "no"}
        for row in rows.read(build, path):
            if row.name in settings:
                settings[row.name] = row.text
                if row.name == "@narration" and row.text not in ("yes", "no"):
                    build.errors.append(f'{row.origin}: "@narration" is "yes" or "no"')
                continue
            with build.reporting():
                address = settings["@address"].replace("*", row.name)
                speech.say(build, address, row.text, row.origin, settings["@speaker"], row.lines)
                if settings["@narration"] != "yes":
                    tasks.append((address, row.origin))
                elif task := _TASKS.search(row.text.replace("+", "").lower()):
                    build.errors.append(f'{row.origin}: narration asks for nothing, yet this line says "{task[0]}"')

    def check():
        for address, origin in tasks:
            seconds = float(build.assets[address].facts.get("seconds", 0)) if address in build.assets else 0
            if seconds > LONGEST_TASK:
                build.errors.append(f"{origin}: the line lasts {seconds:.2f} s, and a child follows no more than "
                                    f"{LONGEST_TASK:g} s: shorten it (a tale's narration says `@narration: yes`)")

    build.made_checks.append(check)
