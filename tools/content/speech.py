"""Plans speech: lines, taught words and syllables, and the names and sounds of letters."""

import re
from collections import namedtuple

from . import festival
from .build import ContentError

Speaker = namedtuple("Speaker", "pitch tempo")  # cents, and a factor
SPEAKERS = {
    "narrator": Speaker(0, 0.88), "owl": Speaker(300, 0.92), "child": Speaker(600, 0.95), "girl": Speaker(750, 0.94),
    "boy": Speaker(500, 0.96), "woman": Speaker(550, 0.9), "granny": Speaker(400, 0.8), "man": Speaker(-100, 0.9),
    "grandpa": Speaker(-180, 0.8), "big": Speaker(-380, 0.82), "tiny": Speaker(950, 1.0), "robot": Speaker(150, 0.8),
}
VOWELS = "аеёиоуыэюя"
LETTER_NAMES = dict(zip("абвгдеёжзийклмнопрстуфхцчшщъыьэюя", (
    "+а,б+э,в+э,г+э,д+э,+е,ё,ж+э,з+э,+и,+и кр+аткое,к+а,+эль,+эм,+эн,+о,п+э,+эр,+эс,т+э,+у,+эф,х+а,ц+э,ч+е,ш+а,щ+а,"
    "твёрдый зн+ак,+ы,м+ягкий зн+ак,+э,+ю,+я").split(",")))
_UNSTRESSED = set("а бы во да для до же за и из изо или ка ко ли на над не нибудь ни но о об обо от ото по под "
                  "подо перед передо при про со то у без либо через чтобы".split())
_PAUSES = {".": 0.35, "!": 0.35, "?": 0.4, "\n": 0.6}
WORD = re.compile(r"[а-яё+]+(?:-[а-яё+]+)*")
# What the voice reads that is no word: a pause or a change of speaker [..], a letter's sound <б>.
MARKUP = re.compile(r"\[[^\]]*\]|<[^>]*>")


def _stress(word, taught):
    """Gives `word` with its stress marked, or None where only the author can know it."""
    word = word.replace("+ё", "ё")
    if re.search(f"\\+(?![{VOWELS}])", word):
        raise ContentError(f'"+" must stand before a vowel in "{word}"')
    vowels = [letter for letter in word if letter in VOWELS]
    if "+" in word or "ё" in word or not vowels or (word in _UNSTRESSED and not taught):
        return word
    return word.replace(vowels[0], "+" + vowels[0]) if len(vowels) == 1 else None


def _normal(text):
    """`text` in small letters, with the letters' names said out and its punctuation as the synthesiser reads it."""
    text = re.sub("(.)\u0301", r"+\1", text.lower())
    text = re.sub(r"\{([а-яё])\}", lambda match: LETTER_NAMES[match[1]], text)
    text = re.sub(r'[«»"„“”]', "", text).replace("…", ".")
    text = re.sub(r"\s*(?:[—–:()]|\s-\s)\s*", ", ", text)
    return re.sub(r"([,.!?;])[\s,.!?;]*[,.!?;]", r"\1", text).strip(" ,")


def said(text, taught=False):
    """The words of a sentence or a line as the voice says them: each with its stress marked, or with none where it is
    said unstressed (a one-vowel word of _UNSTRESSED, or one with no vowel); None where the author left it unmarked."""
    result = []
    for match in WORD.finditer(_normal(text)):
        try:
            result.append((match[0], _stress(match[0], taught)))
        except ContentError:
            result.append((match[0], None))
    return result


def spoken(text, taught=False):
    """Respells `text` for the synthesiser. A word of two syllables or more must have its stress marked."""
    text = _normal(text)
    if strange := re.search(r"[^а-яё0-9\s'?!.,;+-]", text):
        raise ContentError(f'the voice cannot say "{strange[0]}"')
    unmarked = []

    def mark(match):
        word = match[0]
        marked = _stress(word, taught)
        if marked is None:
            unmarked.append(word)
        return re.sub(r"([жшц]\+?)и", r"\1ы", marked or word)

    text = WORD.sub(mark, text)
    if unmarked:
        raise ContentError(f'put "+" before the stressed vowel of: {", ".join(unmarked)}')
    return " ".join(text.split())


def _speaker(name):
    if custom := re.fullmatch(r"([+-]?\d+) +(\d*\.?\d+)", name):
        return Speaker(int(custom[1]), float(custom[2]))
    if name not in SPEAKERS:
        raise ContentError(f'no speaker "{name}" (there are: {", ".join(SPEAKERS)})')
    return SPEAKERS[name]


def _sound(letter, soft, speaker):
    if letter not in LETTER_NAMES:
        raise ContentError(f'"{letter}" is not a letter')
    if letter in VOWELS + "ъь":
        return "word", LETTER_NAMES[letter], *speaker
    return "sound", letter + ("+я" if soft and letter not in "жшцчщй" else "+а"), *speaker


def pieces(text, speaker="narrator"):
    """Splits a line into what festival.speak joins: sentences, letter sounds and pauses."""
    voice, result = _speaker(speaker), []
    for token in re.split(r"(\[[^\]]*\]|<[^>]*>|\n)|(?<=[.!?…])[»\"]? +", text):
        token = (token or "").strip(" ")
        if re.fullmatch(r"\[\d*\.?\d+\]", token):
            result.append(("pause", float(token[1:-1])))
        elif token.startswith("["):
            voice = _speaker(token[1:-1].strip())
        elif token.startswith("<"):
            result += [_sound(token[1].lower(), token[2:-1] == "ь", voice), ("pause", 0.2)]
        elif token == "\n":
            result.append(("pause", _PAUSES["\n"] - _PAUSES["."]))
        elif re.search(r"\w", token):
            sentence = spoken(token)
            result += [("line", sentence, *voice), ("pause", _PAUSES.get(sentence[-1], 0.15))]
    while result and result[-1][0] == "pause":
        result.pop()
    if not result:
        raise ContentError("there is nothing to say")
    return result


# What the voice is given: a line or tale, a taught "word", or a "syllable"; `places` are where the lines of the text
# stand, as "file:line".
Heard = namedtuple("Heard", "text kind places")


def _plan(build, address, origin, describe):
    try:
        parts = describe()
    except ContentError as error:
        build.errors.append(f"{origin}: {error}")
    else:
        build.add(address, origin, festival.speak, parts)


def say(build, address, text, origin, speaker="narrator", lines=()):
    """Plans a line or a whole tale. The address ends in .ogg or .wav. `lines` are the numbers of the lines of the
    file that the lines of `text` stand on, where they are not all on the line of `origin`."""
    place = origin.rpartition(":")[0] if lines else origin
    places = [f"{place}:{number}" for number in lines] if lines else [origin]
    build.heard.append(Heard(MARKUP.sub(" ", text), "line", places))
    _plan(build, address, origin, lambda: pieces(text, speaker))


def word(build, address, text, origin, syllable=False):
    """Plans a taught word or syllable: the build fails unless a vowel is heard stressed, and a short one is slowed."""
    build.heard.append(Heard(text, "syllable" if syllable else "word", [origin]))
    _plan(build, address, origin, lambda: [("word", spoken(text, taught=True), *SPEAKERS["narrator"])])


def letter_name(build, address, letter, origin):
    word(build, address, f"{{{letter}}}", origin)


def letter_sound(build, address, letter, origin, soft=False):
    """Plans the sound of a letter. The two signs have none, and give their names."""
    _plan(build, address, origin, lambda: [_sound(letter.lower(), soft, SPEAKERS["narrator"])])
