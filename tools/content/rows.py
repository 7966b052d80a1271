"""The `name: text` files that hold voice lines, effects and scores."""

import re
from collections import namedtuple

from .build import shown

Row = namedtuple("Row", "name text origin")


def read(build, path):
    """Gives a file's rows. An indented line continues the row above, after a newline; `# ` starts a comment."""
    rows = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = re.sub(r"(^|\s)#(\s.*|$)", "", line).rstrip()
        origin = f"{shown(path)}:{number}"
        if not line:
            continue
        if line[0].isspace() and rows:
            rows[-1] = rows[-1]._replace(text=f"{rows[-1].text}\n{line.strip()}".strip())
        elif ":" in line:
            name, text = line.split(":", 1)
            rows.append(Row(name.strip(), text.strip(), origin))
        else:
            build.errors.append(f'{origin}: expected "name: text"')
    return rows
