"""What every text file of the content must be before anything is made of it: not too large, valid UTF-8, without a
text too long for any line that a child reads, and, for YAML, giving the keys that the files it uses list as `required`,
and never using itself. The app's loader holds the files it loads to the same limits."""

import csv
import io

import yaml

from .build import shown

LARGEST_FILE = 1 << 20
LONGEST_TEXT = 8 << 10
SUFFIXES = {".yaml", ".csv", ".txt", ".json"}
Loader = getattr(yaml, "CSafeLoader", yaml.SafeLoader)


def check(build):
    """Records each fault in `build.errors`. False when a file cannot be read at all, so nothing is to be made yet."""
    readable, uses, required = True, [], {}
    for path in build.files("."):
        if path.suffix not in SUFFIXES:
            continue
        text = _read(build, path)
        if text is None:
            readable = False
        elif path.suffix == ".yaml":
            _check_yaml(build, path, text, uses, required)
        elif path.suffix == ".csv":
            _check_table(build, path, text)
        else:
            for number, line in enumerate(text.splitlines(), 1):
                _check_length(build, f"{shown(path)}:{number}", "", line)
    _check_uses(build, uses, required)
    return readable


def _read(build, path):
    size = path.stat().st_size
    if size > LARGEST_FILE:
        build.errors.append(f"{shown(path)}: {size} bytes is larger than the {LARGEST_FILE} that a content file may "
                            f"have")
        return None
    data = path.read_bytes()
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError as error:
        line = data.count(b"\n", 0, error.start) + 1
        build.errors.append(f"{shown(path)}:{line}: the text is not valid UTF-8")
        return None


def _check_length(build, origin, key, text):
    size = len(text.encode("utf-8"))
    if size > LONGEST_TEXT:
        holds = f"'{key}' holds " if key else ""
        build.errors.append(f"{origin}: {holds}a text of {size} bytes is longer than the {LONGEST_TEXT} that a text "
                            f"may have")


def _check_table(build, path, text):
    for number, row in enumerate(csv.reader(io.StringIO(text)), 1):
        for cell in row:
            _check_length(build, f"{shown(path)}:{number}", "", cell)


def _address(path, build):
    return path.relative_to(build.source).with_suffix("").as_posix()


def _check_yaml(build, path, text, uses, required):
    try:
        root = yaml.compose(text, Loader=Loader)
    except yaml.YAMLError:
        return  # the app's check names what is wrong with it
    here = _address(path, build)

    def walk(node, key):
        if isinstance(node, yaml.ScalarNode):
            _check_length(build, f"{shown(path)}:{node.start_mark.line + 1}", key, node.value)
        elif isinstance(node, yaml.SequenceNode):
            for item in node.value:
                walk(item, key)
        elif isinstance(node, yaml.MappingNode):
            own = {name.value for name, _ in node.value if isinstance(name, yaml.ScalarNode)}
            for name, value in node.value:
                walk(value, name.value if isinstance(name, yaml.ScalarNode) else key)
                if getattr(name, "value", None) != "use":
                    continue
                for used in value.value if isinstance(value, yaml.SequenceNode) else [value]:
                    if isinstance(used, yaml.ScalarNode) and used.value and "$" not in used.value:
                        uses.append((here, used.value, f"{shown(path)}:{used.start_mark.line + 1}", own))

    walk(root, "")
    if isinstance(root, yaml.MappingNode):
        for name, value in root.value:
            if name.value == "required" and isinstance(value, yaml.SequenceNode):
                required[here] = [each.value for each in value.value if isinstance(each, yaml.ScalarNode)]


def _check_uses(build, uses, required):
    graph = {}
    for user, used, origin, own in uses:
        graph.setdefault(user, []).append((used, origin))
        for name in required.get(used, []):
            if name not in own:
                build.errors.append(f"{origin}: '{used}' needs the key '{name}', which is missing")
    # A file on the way from where a search began is used again: that use closes a loop.
    done, way = set(), []

    def visit(address):
        way.append(address)
        for used, origin in graph.get(address, []):
            if used in way:
                build.errors.append(f"{origin}: use: '{used}' ends up using itself")
            elif used not in done:
                visit(used)
        way.pop()
        done.add(address)

    for address in sorted(graph):
        if address not in done:
            visit(address)
