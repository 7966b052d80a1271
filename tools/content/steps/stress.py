"""Listens to what the voice says. The stress of every word of two vowels or more, as its `+` marks it (or on its ё),
is compared with a second opinion, the Russian dictionary of espeak-ng; and a stressed е of a word that the spelling
dictionary knows with ё there is said wrong. A difference fails the build unless the reviewed list names it with its
reason. See docs/content.md."""

import json
import os
import re
from collections import namedtuple
from concurrent.futures import ThreadPoolExecutor

from .. import rows, speech
from ..build import ContentError, call, digest, file_digest, locked

ACCEPTED = "sources/accepted-stresses.txt"
VOWELS = speech.VOWELS
# espeak-ng writes each Russian vowel as one of these letters (perhaps followed by # or "), with ' before the syllable
# of the stress (, before a lesser one): before its vowel, or its й. Its @- is the glide of an р after a consonant, and
# I^ a soft р at the end.
SOUNDED = re.compile(r"[',]|[aAoOuUiIyYeE8V]")
GLIDES = re.compile(r"@-|I\^")
CHUNK = 500  # words to one espeak process

Line = namedtuple("Line", "place words")  # words: each marked as the voice says it, or None where unmarked


def plan(build):
    build.checks.append(check)


def lines(build):
    """Every line that the voice is given, with its words. A taught syllable is no word: each vowel is stressed."""
    for heard in build.heard:
        if heard.kind == "syllable":
            continue
        for number, text in enumerate(heard.text.split("\n")):
            place = heard.places[min(number, len(heard.places) - 1)]
            yield Line(place, [marked for _, marked in speech.said(text, heard.kind == "word")])


def written(marked):
    """The word as a book writes it: the voice's жы and шы are жи and ши."""
    return re.sub("([жш])ы", r"\1и", marked.replace("+", ""))


def parts(marked):
    """For each part of a word between hyphens: the indices of its vowels over the whole word, and the index of the
    vowel that the voice stresses there (after `+`, or else its ё), or None where it says the part unstressed."""
    result, index = [], 0
    for part in marked.split("-"):
        vowels, stressed = [], []
        for position, letter in enumerate(part):
            if letter in VOWELS:
                if part[position - 1:position] == "+" or (letter == "ё" and "+" not in part):
                    stressed.append(index)
                vowels.append(index)
                index += 1
        result.append((vowels, stressed[0] if len(stressed) == 1 else None))
    return result


def accented(written, stressed):
    """The word with an acute accent on each vowel of `stressed`, by index: краси́вый."""
    result, index = [], 0
    for letter in written:
        result.append(letter)
        if letter in VOWELS:
            result.append("\u0301" if index in stressed and letter != "ё" else "")
            index += 1
    return "".join(result)


def yo_forms(marked):
    """The word with ё in place of a stressed е, for each part that stresses an е."""
    plain, forms = written(marked), []
    vowels = [position for position, letter in enumerate(plain) if letter in VOWELS]
    for _, stressed in parts(marked):
        if stressed is not None and plain[vowels[stressed]] == "е":
            forms.append(plain[:vowels[stressed]] + "ё" + plain[vowels[stressed] + 1:])
    return forms


def compared(marked, reading):
    """What is wrong with the stress of `marked` by espeak's `reading`, or None."""
    plain = written(marked)
    heard, stress = [], 0  # for each vowel: 2 for the stress, 1 for a lesser one, 0 for none
    for sound in SOUNDED.findall(GLIDES.sub("", reading)):
        if sound in "',":
            stress = 2 if sound == "'" else 1
        else:
            heard.append(stress)
            stress = 0
    split = parts(marked)
    said = {stressed for _, stressed in split if stressed is not None}
    if len(heard) != sum(len(vowels) for vowels, _ in split):
        return f'the dictionary reads "{plain}" as "{reading}", whose vowels the check cannot match to its letters'
    if not any(heard):
        return f'the dictionary gives "{plain}" no stress'
    # A part is stressed where the dictionary stresses it most: a lesser stress counts only in a part without the main.
    if all(stressed is None or len(vowels) < 2 or heard[stressed] == max(heard[index] for index in vowels) > 0
           for vowels, stressed in split):
        return None
    expected = {index for vowels, _ in split for index in vowels
                if heard[index] and heard[index] == max(heard[other] for other in vowels)}
    return f'"{marked}" is said {accented(plain, said)}, but the dictionary says {accented(plain, expected)}'


def judged(marked):
    """Whether espeak's opinion counts: a part of two vowels or more is said stressed."""
    return any(len(vowels) > 1 and stressed is not None for vowels, stressed in parts(marked))


def espeak_version():
    said = call("espeak-ng", "--version").decode()
    data = re.search(r"Data at: (\S+)", said)
    dictionary = os.path.join(data[1], "ru_dict") if data else ""
    return digest(said + (file_digest(dictionary) if os.path.isfile(dictionary) else ""))


def espeak(words):
    """espeak-ng's phonemes for each word, one word a line: it gives one line for each."""
    out = call("espeak-ng", "-v", "ru", "-q", "-x", stdin="\n".join(words).encode() + b"\n").decode()
    readings = [line.strip() for line in out.splitlines() if line.strip()]
    if len(readings) != len(words):
        if len(words) == 1:
            raise ContentError(f'espeak-ng gave {len(readings)} lines for "{words[0]}"')
        half = len(words) // 2
        return espeak(words[:half]) + espeak(words[half:])
    return readings


def readings(build, words):
    """espeak's phonemes for `words`, through a cache of every word that it has read, by its version."""
    path = build.cache / "espeak" / f"{espeak_version()}.json"
    with locked(path.with_suffix(".lock")):
        try:
            known = json.loads(path.read_text(encoding="utf-8"))
        except (FileNotFoundError, ValueError):
            known = {}
        missing = sorted(set(words) - set(known))
        if missing:
            chunks = [missing[start:start + CHUNK] for start in range(0, len(missing), CHUNK)]
            with ThreadPoolExecutor(min(len(chunks), os.cpu_count() or 1)) as pool:
                for chunk, result in zip(chunks, pool.map(espeak, chunks)):
                    known.update(zip(chunk, result))
            path.with_suffix(".new").write_text(json.dumps(known, ensure_ascii=False), encoding="utf-8")
            path.with_suffix(".new").replace(path)
    return known


def known_to_dictionary(words):
    """Those of `words` that the spelling dictionary knows."""
    if not words:
        return set()
    unknown = set(call("hunspell", "-d", "ru_RU", "-i", "utf-8", "-l", stdin="\n".join(words).encode()).decode().split())
    # The dictionary reads a word with hyphens as its parts, and names the parts that it lacks.
    return {word for word in words if word not in unknown and unknown.isdisjoint(word.split("-"))}


def accepted(build):
    """The reviewed list: `words: why` by the words as the voice says them. One word is accepted wherever it
    stands; several are a context, and accept a difference only of a word among them where they stand together."""
    path = build.source / ACCEPTED
    entries = {}
    for row in rows.read(build, path) if path.is_file() else []:
        words = [marked for _, marked in speech.said(row.name)]
        if not words or None in words:
            build.errors.append(f'{row.origin}: write "{row.name}" as the voice line does, its stresses marked')
        elif not row.text:
            build.errors.append(f'{row.origin}: say why "{row.name}" is accepted')
        elif tuple(words) in entries:
            build.errors.append(f'{row.origin}: "{row.name}" is already listed at {entries[tuple(words)]}')
        else:
            entries[tuple(words)] = row.origin
    return entries


def covering(entries, line, index):
    """The entries that accept a difference of the word at `index` of `line`."""
    for words in entries:
        for start in range(max(0, index - len(words) + 1), min(index, len(line.words) - len(words)) + 1):
            if tuple(line.words[start:start + len(words)]) == words:
                yield words


def check(build):
    heard = list(lines(build))
    words = {marked for line in heard for marked in line.words if marked}
    judged_words = sorted({written(marked) for marked in words if judged(marked)})
    known = readings(build, judged_words)
    yo = known_to_dictionary(sorted({form for marked in words for form in yo_forms(marked)}))
    entries, used = accepted(build), set()
    for line in heard:
        for index, marked in enumerate(line.words):
            if marked is None:
                continue
            faults = [compared(marked, known[written(marked)]) if judged(marked) else None]
            faults += [f'"{written(marked)}" is said with ё: write "{form}"' for form in yo_forms(marked) if form in yo]
            faults += [f'"{marked}" is stressed twice, since the voice always stresses ё: take out the "+"'
                       for part in marked.split("-") if "ё" in part and "+" in part]
            faults = [fault for fault in faults if fault]
            if not faults:
                continue
            if cover := list(covering(entries, line, index)):
                used.update(cover)
                continue
            build.errors.append(f"{line.place}: {'; '.join(faults)}: mend it, or list it with its reason in "
                                f"content/{ACCEPTED}")
    for words, origin in entries.items():
        if words not in used:
            build.errors.append(f'{origin}: "{" ".join(words)}" is no longer needed: take it off the list')
