"""The `name: text` files that hold voice lines, effects and scores."""

import re
from collections import namedtuple

from .build import shown

# `lines` holds the number of the line where each line of `text` stands.
Row = namedtuple("Row", "name text origin lines", defaults=((),))


def read(build, path):
    """Gives a file's rows. An indented line continues the row above, after a newline; `# ` starts a comment."""
    rows = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = re.sub(r"(^|\s)#(\s.*|$)", "", line).rstrip()
        origin = f"{shown(path)}:{number}"
        if not line:
            continue
        if line[0].isspace() and rows:
            last = rows[-1]
            lines = (*last.lines, number) if last.text else (number,)
            rows[-1] = last._replace(text=f"{last.text}\n{line.strip()}".strip(), lines=lines)
        elif ":" in line:
            name, text = line.split(":", 1)
            rows.append(Row(name.strip(), text.strip(), origin, (number,)))
        else:
            build.errors.append(f'{origin}: expected "name: text"')
    return rows
