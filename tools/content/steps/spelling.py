"""Spells every Russian text of the content with the Russian dictionary: the words and their syllables, voice lines
and tales, dialogs and table texts. A word that the dictionary lacks fails the build unless the accepted list names it
with a reason. See docs/content.md."""

import csv
import re

from .. import rows, speech
from ..build import call, shown

ACCEPTED = "sources/accepted-words.txt"
SUFFIXES = {".txt", ".csv", ".yaml", ".svg", ".json"}
WORD = re.compile(r"[а-яё]+(?:-[а-яё]+)*", re.IGNORECASE)
# What only the voice reads: a letter's name {б}, its sound <б> or <бь>, a pause or a change of speaker [..].
VOICE_MARKUP = re.compile(r"\{[^}]*\}|<[^>]*>|\[[^\]]*\]")
# The voice is written жы, шы, цы where the book writes жи, ши, ци.
RESPELLED = re.compile(r"([жшц])ы", re.IGNORECASE)


def plain(text):
    """Takes out the stress marks: `+` before a vowel and the combining accent after one."""
    return text.replace("+", "").replace("\u0301", "")


def voice_words(path):
    """The words of a voice file, with the line that each is on. Comments and row names are not read."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = re.sub(r"(^|\s)#(\s.*|$)", "", line)
        if not line[:1].isspace():
            line = line.partition(":")[2]
        yield from ((match[0], number) for match in WORD.finditer(VOICE_MARKUP.sub(" ", plain(line))))


def text_words(path):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        yield from ((match[0], number) for match in WORD.finditer(plain(line)))


def course_pieces(build):
    """The syllables and sounds that the course teaches, which are not words but may stand in any text."""
    pieces = {plain(name).replace(" ", "") for name in speech.LETTER_NAMES.values()}
    tables = build.source / "tables"
    for name, column in (("syllables.csv", "Syllables"), ("words.csv", "Syllables"), ("letters.csv", "Sounds")):
        if (tables / name).is_file():
            with open(tables / name, encoding="utf-8-sig", newline="") as file:
                for row in csv.DictReader(file, restval=""):
                    pieces.update(re.findall("[а-яё]+", (row.get(column) or "").lower()))
    return pieces


def accepted_words(build):
    """The accepted list: `word: why the dictionary lacks it`, by the word in small letters."""
    path = build.source / ACCEPTED
    accepted = {}
    for row in rows.read(build, path) if path.is_file() else []:
        word = row.name.lower()
        if not WORD.fullmatch(word):
            build.errors.append(f'{row.origin}: "{row.name}" is not a Russian word')
        elif not row.text:
            build.errors.append(f'{row.origin}: say why "{row.name}" is accepted')
        elif word in accepted:
            build.errors.append(f'{row.origin}: "{row.name}" is already accepted at {accepted[word]}')
        else:
            accepted[word] = row.origin
    return accepted


def unknown(words):
    """Those of `words` that the dictionary lacks."""
    if not words:
        return set()
    listed = set(call("hunspell", "-d", "ru_RU", "-i", "utf-8", "-l", stdin="\n".join(words).encode()).decode().split())
    # The dictionary reads a word with hyphens as its parts, and names the parts that it lacks.
    return {word for word in words if word in listed or listed.intersection(word.split("-"))}


def plan(build):
    found = {}  # a word as written: the places where it stands
    for path in build.files("."):
        if path.suffix not in SUFFIXES or path == build.source / ACCEPTED:
            continue
        voice = path.relative_to(build.source).parts[0] == "voice"
        for word, number in (voice_words if voice else text_words)(path):
            if len(word) > 1:
                found.setdefault(word, []).append((shown(path), number))

    pieces = course_pieces(build)
    candidates = sorted(word for word in found if not pieces.issuperset(word.lower().split("-")))
    missing = unknown(candidates)
    # A respelled word is right when the dictionary knows its written form.
    respelled = {word: RESPELLED.sub(lambda match: match[1] + "и", word) for word in missing}
    respelled = {word: written for word, written in respelled.items() if written != word}
    wrong = unknown(sorted(set(respelled.values())))
    missing = {word for word in missing if word not in respelled or respelled[word] in wrong}

    accepted = accepted_words(build)
    used = set()
    for word in sorted(missing, key=lambda each: found[each][0]):
        if word.lower() in accepted:
            used.add(word.lower())
            continue
        (path, number), *others = found[word]
        more = f" (and {len(others)} more)" if others else ""
        build.errors.append(f'{path}:{number}: "{word}" is not in the Russian dictionary{more}: mend it, or accept it '
                            f"with its reason in content/{ACCEPTED}")
    written = {word.lower() for word in found}
    for word, origin in accepted.items():
        if word not in used:
            why = "is in the dictionary" if word in written else "is no longer used"
            build.errors.append(f'{origin}: "{word}" {why}: take it off the list')
