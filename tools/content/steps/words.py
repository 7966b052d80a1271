"""The reading material: gives every letter, syllable and word of content/tables its voice and picture, and grades the
words into difficulty tables. See docs/words.md."""

import csv
import re
from collections import Counter, namedtuple

from PIL import ImageFont

from .. import art, speech, taught
from ..build import ContentError, shown
from .files import FONTS

IMAGES = "ContentDBImages"
LETTER_VOICES, SYLLABLE_VOICES, WORD_VOICES = (f"ContentDBAudio{kind}" for kind in ("Letters", "Syllables", "Words"))
IMAGE, AUDIO = 2, 4

SHOP_CATEGORIES = "fruit toys groceries clothes sweets stationery household tools".split()
# A line of the shopping list shows its word in capitals in a box 370 px wide (templates/shopping/line), a size below
# 80 px so that the marks above and the tails below clear its ruled lines. A shop keeps the words that would fit even
# at 80 px, so that none shrinks on its line. A shop needs 12 words of its category for a game.
SHOP_FONT_SIZE, SHOP_LINE_WIDTH, SHOP_WORDS = 80, 370, 12
VOWEL_PAIRS = dict(zip("аяоёэеую", "яаёоеэюу"))
RIGHT_ANSWERS, WRONG_ANSWERS, LESSON_WORDS, LEVELS = 5, 8, 9, 3
# A round of a reading game shows its word among five others.
READABLE_WORDS = RIGHT_ANSWERS + 1

Word = namedtuple("Word", "value syllables stress picture category origin")


def read(build, name, *columns):
    """Gives the cells of `columns` and the origin for each row of a table."""
    path = build.source / "tables" / name
    with open(path, encoding="utf-8-sig", newline="") as file:
        reader = csv.DictReader(file, restval="")
        if missing := set(columns) - set(reader.fieldnames or ()):
            raise ContentError(f"{shown(path)}:1: no column {', '.join(sorted(missing))}")
        return [(*(row[column].strip() for column in columns), f"{shown(path)}:{reader.line_num}") for row in reader]


def values(cell):
    return re.findall(r"[^\s.,;]+", cell)


def parse_word(value, split, picture, category, origin):
    joined = split.replace("-", "")
    capitals = [index for index, letter in enumerate(joined) if letter.isupper()]
    syllables = split.lower().split("-")
    if not re.fullmatch("[а-яё]+", value):
        raise ContentError(f'"{value}" should be one word in small Russian letters')
    if joined.lower() != value:
        raise ContentError(f'the syllables "{split}" do not spell "{value}"')
    if len(capitals) != 1 or value[capitals[0]] not in speech.VOWELS:
        raise ContentError(f'write the stressed vowel of "{split}", and only that, as a capital')
    if any(sum(letter in speech.VOWELS for letter in syllable) != 1 for syllable in syllables):
        raise ContentError(f'each syllable of "{split}" should have one vowel')
    for before, after in zip(syllables, syllables[1:]):
        # A primer reads сви-нья and о-бъяв-ле-ни-е: a sign before a vowel goes on with its consonant.
        if before[-1] in "ьъ" and after[0] in speech.VOWELS or after[0] in "ьъ":
            raise ContentError(f'"{split}" splits a soft or hard sign from the vowel after it: '
                               f'write "{before[:-2]}-{before[-2:]}{after}", as a primer does')
    return Word(value, syllables, capitals[0], picture, category, origin)


def check_pictures(build, words):
    """Every word given a category is shown, so it needs a picture, and one of its own: a child tells the answers of
    a round apart by their pictures alone, and two words that share one could not both be right. Gives the words whose
    pictures can be drawn."""
    shown_by, drawn = {}, set()
    for word in words:
        if not word.picture:
            if word.category:
                with build.reporting(word.origin):
                    raise ContentError(f'"{word.value}" has the category {word.category} but no picture: give it '
                                       "one, or no category if the word is only heard")
            continue
        with build.reporting():
            body, _ = art.drawing(build, word.picture, word.origin)
            drawn.add(word.value)
        if word.value not in drawn:
            continue
        first = shown_by.setdefault(body, word)
        if first is not word:
            with build.reporting(word.origin):
                raise ContentError(f'"{word.value}" has the picture of "{first.value}" ({first.origin}): '
                                   "give each word a picture of its own")
    return drawn


def halves(syllable):
    """The two parts that a child joins to read a syllable: м + а, ма + к, о + ль."""
    parts = re.fullmatch("(.+)([^ьъ][ьъ]?)", syllable)
    return list(parts.groups()) if parts else []


class Grading:
    """Sorts pictured words by the order in which letters are taught."""

    def __init__(self, order, words):
        self.order = order
        self.words = sorted((word for word in words if word.picture),
                            key=lambda word: (order.index(self.last_taught(word)), len(word.value)))

    def last_taught(self, word):
        return max(word.value, key=self.order.index)

    def reading_rows(self):
        """For each letter, the words that can be read once it is taught: those whose last-taught letter it is, by
        length, and short earlier ones to make up a lesson. A letter after which a round of a reading game cannot yet
        be filled has no row, so that no game borrows a word with a letter still to come."""
        for position, letter in enumerate(self.order):
            own = [word for word in self.words if self.last_taught(word) == letter]
            earlier = [word for word in self.words if self.order.index(self.last_taught(word)) < position
                       and len(word.value) <= 5]
            if not own or len(own) + len(earlier) < READABLE_WORDS:
                continue
            if len(own) >= 2 * LESSON_WORDS:
                levels = [[word for word in own if min(2, max(0, len(word.value) - 3) // 2) == level]
                          for level in range(LEVELS)]
            else:
                levels = split_evenly(own, 3)
            levels[-1] += earlier[::-1][:max(0, LESSON_WORDS - len(own))]
            for level, words in enumerate(levels):
                if words:
                    yield letter, level, [word.value for word in words]

    def readable(self, letters):
        """The words made only of `letters`; all of them when that is None."""
        return [word for word in self.words if letters is None or set(word.value) <= letters]

    def listening_rows(self):
        """For each letter, words in which it is heard: first at the start, then in short words, then in long ones."""
        for letter in self.order:
            spelt = [word for word in self.words if letter in word.value]
            if len(spelt) < RIGHT_ANSWERS:
                raise ContentError(f'only {len(spelt)} pictured words have the letter "{letter}"')
            heard = [word for word in spelt if clear_places(word, letter)]
            heard = heard if len(heard) >= RIGHT_ANSWERS else spelt
            tiers = [[], [], []]
            for word in heard:
                tiers[0 if 0 in clear_places(word, letter) else 1 if len(word.value) <= 5 else 2].append(word.value)
            for level, words in enumerate(at_least(tiers, RIGHT_ANSWERS)):
                yield letter, level, words

    def shared_syllable_words(self, letters=None):
        """The most words of `letters` of which every syllable of two to four letters is also in another one."""
        words = [word for word in self.readable(letters) if len(word.syllables) > 1]
        while True:
            uses = Counter(syllable for word in words for syllable in set(word.syllables))
            kept = [word for word in words if all(uses[each] > 1 for each in word.syllables if 2 <= len(each) <= 4)]
            if len(kept) == len(words):
                return [word.value for word in words]
            words = kept


def clear_places(word, letter):
    """Where in the word the letter has its own sound: not a reduced vowel, nor a consonant that loses its voice."""
    def is_clear(index):
        if letter in "оея":
            return index == word.stress or (index == 0 and letter != "о")
        return letter not in "бвгджз" or not re.match("ь?($|[пфктшсхцчщ])", word.value[index + 1:])
    return [index for index, each in enumerate(word.value) if each == letter and is_clear(index)]


def split_evenly(items, least):
    """Up to LEVELS runs of `items`, each of `least` items or more."""
    count = max(1, min(LEVELS, len(items) // least))
    return [items[len(items) * run // count:len(items) * (run + 1) // count] for run in range(count)]


def at_least(tiers, least):
    """The same items in the same order, with the borders between tiers moved so that none is short."""
    rest, result = [item for tier in tiers for item in tier], []
    for border in (sum(map(len, tiers[:count])) for count in range(1, len(tiers))):
        size = max(least, border - sum(map(len, result)))
        if len(rest) - size >= least:
            result.append(rest[:size])
            rest = rest[size:]
    return [*result, rest]


def filled_levels(rows):
    """The rows, each level of a letter that has fewer than RIGHT_ANSWERS values topped up from its easier levels: the
    first letters make few syllables of three letters."""
    easier = {}
    for letter, level, values in rows:
        known = easier.setdefault(letter, [])
        extra = [value for value in known[::-1] if value not in values]
        yield letter, level, values + extra[:RIGHT_ANSWERS - len(values)]
        known += values


def with_spare_row(rows, order):
    """Adds a row of no letter and no level, so that the first letters, too, have wrong answers to draw from."""
    everything = list(dict.fromkeys(value for _, level, row in rows if level == 0 for value in row))
    spare = []
    for position, letter in enumerate(order):
        def is_wrong(value):
            return letter not in value and VOWEL_PAIRS.get(letter, letter) not in value
        known = {value for each, level, row in rows if level == 0 and order.index(each) <= position for value in row}
        known |= set(spare)
        missing = max(0, WRONG_ANSWERS - sum(map(is_wrong, known)))
        # An unstressed о sounds like а, which would make such a word a poor wrong answer.
        spare += [value for value in everything if is_wrong(value) and value not in known
                  and not (letter == "а" and "о" in value and len(value) > 3)][:missing]
    return [*rows, ("", -1, spare)]


def shop_rows(words):
    """The words of each shop that fit on a line of the list. A shop left with too few fails, rather than closing
    unseen when a word of the table goes."""
    font = ImageFont.truetype(str(FONTS["bold"]), SHOP_FONT_SIZE)
    for category in SHOP_CATEGORIES:
        fitting = [word.value for word in words
                   if word.category == category and font.getlength(word.value.upper()) <= SHOP_LINE_WIDTH]
        if len(fitting) < SHOP_WORDS:
            raise ContentError(f"the shop of {category} has {len(fitting)} pictured words that fit a line of its list, "
                               f"fewer than the {SHOP_WORDS} that it needs")
        yield category, fitting


def write_table(out, header, rows):
    with open(out, "w", encoding="utf-8", newline="") as file:
        csv.writer(file, lineterminator="\n").writerows(
            [header, *([" ".join(cell) if isinstance(cell, list) else cell for cell in row] for row in rows)])


def plan_letters(build, letters):
    for letter, sounds, origin in letters:
        for sound in values(sounds):
            speech.letter_sound(build, f"{LETTER_VOICES}/звук-{sound}.wav", letter, origin, soft=len(sound) > 1)
            yield "LetterSound", sound, f"звук-{sound}", letter, AUDIO
        speech.letter_name(build, f"{LETTER_VOICES}/{letter}.wav", letter, origin)
        yield "Letter", letter, letter, values(sounds), AUDIO


def plan_syllables(build, taught, words):
    """Every syllable of the table, its parts, and every syllable of a word."""
    origins, parts = {}, {}
    for _, _, cell, origin in taught:
        for syllable in values(cell):
            parts[syllable] = halves(syllable)
            for each in (syllable, *parts[syllable]):
                origins.setdefault(each, origin)
    for word in words:
        for syllable in word.syllables:
            origins.setdefault(syllable, word.origin)
    for syllable, origin in origins.items():
        address = f"{SYLLABLE_VOICES}/{syllable}.wav"
        if re.search(f"[{speech.VOWELS}]", syllable):
            speech.word(build, address, re.sub(f"([{speech.VOWELS}])", r"+\1", syllable.removesuffix("ъ")), origin,
                        syllable=True)
        else:
            speech.letter_sound(build, address, syllable[0], origin, soft=syllable.endswith("ь"))
        yield "Syllable", syllable, syllable, parts.get(syllable, []), AUDIO


def plan_words(build, words, drawn):
    for word in words:
        with build.reporting():
            stressed = f"{word.value[:word.stress]}+{word.value[word.stress:]}"
            speech.word(build, f"{WORD_VOICES}/{word.value}.wav", stressed, word.origin)
            if word.value in drawn:
                art.picture(build, f"{IMAGES}/{word.value}.png", word.picture, word.origin)
            yield "Word", word.value, word.value, word.syllables, AUDIO | (IMAGE if word.picture else 0)


def plan(build):
    if not (build.source / "tables/words.csv").exists():
        return
    letters = read(build, "letters.csv", "Letter", "Sounds")
    syllables = read(build, "syllables.csv", "Letter", "Difficulty", "Syllables")
    order = [letter for letter, _, _ in letters]
    if sorted(order) != sorted(speech.LETTER_NAMES):
        raise ContentError("content/tables/letters.csv: each letter of the alphabet should have one row")
    for letter, level, cell, origin in syllables:
        if letter not in order or not level.isdecimal() or not re.fullmatch("[а-яё]+", "".join(values(cell))):
            raise ContentError(f"{origin}: expected a letter, a level from 0, and syllables in small Russian letters")
    words = []
    for row in read(build, "words.csv", "Word", "Syllables", "Picture", "Category"):
        with build.reporting(row[-1]):
            words.append(parse_word(*row))
    drawn = check_pictures(build, words)

    def table(name, header, rows):
        build.add(f"tables/generated/{name}.csv", "content/tables/words.csv", write_table, header.split(), list(rows))

    table("units", "Type Value File Parts Requirements",
          [*plan_letters(build, letters), *plan_syllables(build, syllables, words), *plan_words(build, words, drawn)])
    grading = Grading(order, words)
    lessons = read_lessons(build)
    syllable_rows = [(letter, int(level), values(cell)) for letter, level, cell, _ in syllables]
    # The first row also holds what the letters before it spell, as ау and уа, which ask for no letter.
    own_syllables = [(letter, level, [value for value in row if letter in value])
                     for letter, level, row in syllable_rows]
    letter_syllables = with_spare_row(list(filled_levels(own_syllables)), order)
    table("letter-syllables", "Letter Difficulty Syllables", letter_syllables)
    reading = list(grading.reading_rows())
    table("words", "Letter Difficulty Words", reading)
    # Railway and the shop draw their words whatever the letters of the lesson: they hold only what can be read by
    # the first lesson that plays them.
    shared = grading.shared_syllable_words(taught.taught_when_first_read(lessons, "SyllableWords"))
    table("syllable-words", "Words", [[shared]])
    shops = []
    with build.reporting("content/tables/words.csv"):
        shops = list(shop_rows(grading.readable(taught.taught_when_first_read(lessons, "Shopping"))))
        table("shopping", "Category Words", shops)
    with build.reporting("content/tables/words.csv"):
        table("letter-words", "Letter Difficulty Words", with_spare_row(list(grading.listening_rows()), order))

    check_taught_letters(build, order, syllables, letter_syllables, reading, shared, shops, lessons, words)


def check_taught_letters(build, order, syllables, letter_syllables, reading, shared, shops, lessons, words):
    """Fails on a syllable, word or text that a reading game can show before its letters are taught."""
    by_value = {word.value: word for word in words}

    def by_word(row):
        return [taught.Value("-".join(by_value[value].syllables), by_value[value].origin) for value in row]

    def of_syllables(letter, level, row, origin):
        return taught.Row([letter] if letter else [], level, [taught.Value(value, origin) for value in row])

    tables = {
        "Syllables": [of_syllables(letter, int(level), values(cell), origin)
                      for letter, level, cell, origin in syllables],
        "LetterSyllables": [of_syllables(*row, "content/tables/syllables.csv") for row in letter_syllables],
        "Words": [taught.Row([letter], level, by_word(row)) for letter, level, row in reading],
        "SyllableWords": [taught.Row([], -1, by_word(shared))],
        "Shopping": [taught.Row([], -1, by_word(row)) for _, row in shops],
        "PictureTexts": list(text_rows(build, "picture-texts.csv", "Pictures Text Answers")),
        "MetroSentences": list(text_rows(build, "metro-sentences.csv", "Picture Text")),
    }
    games = read_course(build, "games/games.csv", "ID", "Category", "Minigame", "Database")
    free_games = [taught.Game(id, [], category, minigame, database, origin)
                  for id, category, minigame, database, origin in games]
    build.errors += taught.check(order, lessons, free_games, tables)


def read_course(build, name, *columns):
    """The rows of a table of the course, which a content folder may lack."""
    return read(build, name, *columns) if (build.source / "tables" / name).is_file() else []


def read_lessons(build):
    lessons = read_course(build, "games/lessons.csv", "TrainerId", "Day")
    games = [(trainer, taught.Game(id, [letter.lower() for letter in values(letters)], category, minigame, database,
                                   origin))
             for trainer, id, letters, category, minigame, database, origin
             in read_course(build, "games/lesson-games.csv", "TrainerId", "GameId", "Letters", "Category", "Minigame",
                     "Database")]
    return taught.lessons_in_order(lessons, games)


def text_rows(build, name, columns):
    """The rows of a table of texts, each with the words that the child reads: the text with its gaps filled."""
    for letter, level, *cells, origin in read_course(build, name, "Letter", "Difficulty", *columns.split()):
        text = cells[-2 if "Answers" in columns else -1]
        if "Answers" in columns:
            for gap, answer in enumerate(values(cells[-1])):
                text = text.replace(f"{{{gap}}}", answer)
        level = int(level) if re.fullmatch("-?[0-9]+", level) else -1
        yield taught.Row([letter.lower()], level, [taught.Value(word, origin)
                                                   for word in re.findall("[а-яё]+", text.lower())])
