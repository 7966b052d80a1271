"""Holds the reading games to the letters that the course has taught by the time it offers them: a syllable, word or
text that a game shows the child to read has no letter of a later lesson. Games that only say a sound and show
pictures may use any word. See docs/words.md."""

import re
from collections import namedtuple

# The categories of the games that show syllables or words to read; those of `Letters` ask for sounds and pictures.
READING = {"Syllables", "Words"}
# Games that read a table of their own, whatever database their row names, and take only its rows of their letter.
OWN_TABLES = {"Archaeologist": "PictureTexts", "Metro": "MetroSentences"}
# Games that ask for a syllable of the words of their database, and show the words only as pictures.
SYLLABLES_OF_WORDS = {"Railway"}
# Games whose lesson takes the rows of the letter being taught, and not of the letters that it goes over again.
FIRST_LETTER = {"Potions", "Metro"}
# Games that ask so many values in a lesson, and make up a shorter list from the whole table: the potions' two rounds
# of four.
TOPPED_UP = {"Potions": 8}

# A row of a difficulty table: its letters, its level (below 0 for rows of no level) and its values, each with the
# place in a source table that it comes from.
Row = namedtuple("Row", "letters level values")
Value = namedtuple("Value", "text origin")
Game = namedtuple("Game", "id letters category minigame database origin")
Lesson = namedtuple("Lesson", "id letter games")


def letters_of(text):
    return set(re.findall("[а-яё]", text.lower()))


def lessons_in_order(lessons, games):
    """The lessons in playing order, by day and then in table order, each with the letter that it teaches (the first
    of its games' letters) and its games. `lessons` holds (id, day, origin), `games` Game records."""
    by_lesson = {}
    for trainer, game in games:
        by_lesson.setdefault(trainer, []).append(game)
    ordered = sorted(enumerate(lessons), key=lambda pair: (int(pair[1][1]) if pair[1][1].isdecimal() else 0, pair[0]))
    return [Lesson(id, next(iter(game.letters for game in by_lesson[id] if game.letters), [""])[0], by_lesson[id])
            for _, (id, _, _) in ordered if id in by_lesson]


def drawn_in_lesson(game, tables):
    """The rows that a lesson game can draw from: those of its letters, or of its first letter, and rows without
    letters; when none is such, or too few for a game that makes up the rest, the whole table. Rows of no level are for
    no letter. Games with a table of their own take only its rows of their letter."""
    rows = tables.get(OWN_TABLES.get(game.minigame, game.database), [])
    letters = game.letters[:1] if game.minigame in FIRST_LETTER else game.letters
    chosen = [row for row in rows if row.level >= 0 and (not row.letters or set(row.letters) & set(letters))]
    if game.minigame in OWN_TABLES:
        return chosen
    enough = len({value.text for row in chosen for value in row.values}) >= TOPPED_UP.get(game.minigame, 1)
    return chosen if enough else rows


def read_values(game, rows):
    """What the child reads of the rows."""
    for row in rows:
        for value in row.values:
            if game.minigame in SYLLABLES_OF_WORDS:
                yield from (Value(syllable, value.origin)
                            for syllable in value.text.split("-") if 2 <= len(syllable) <= 4)
            else:
                yield Value(value.text.replace("-", ""), value.origin)


def check(order, lessons, free_games, tables):
    """The faults, each naming the place of the syllable or word, the game that shows it and what is not yet taught.

    `order` is the teaching order of free play; `lessons` are Lesson records in playing order; `free_games` Game
    records of free play; `tables` the rows of each database by its name."""
    faults, seen = [], set()

    def fault(value, untaught, where):
        if (value.origin, value.text) not in seen:
            seen.add((value.origin, value.text))
            letters = sorted(untaught, key=lambda letter: order.index(letter) if letter in order else len(order))
            faults.append(f'{value.origin}: "{value.text}" is read {where} before {", ".join(letters)} '
                          f'{"is" if len(letters) == 1 else "are"} taught')

    taught = set()
    for lesson in lessons:
        taught.add(lesson.letter)
        for game in lesson.games:
            if game.category in READING:
                for value in read_values(game, drawn_in_lesson(game, tables)):
                    if untaught := letters_of(value.text) - taught:
                        fault(value, untaught,
                              f"in {game.id} ({game.origin}), a game of the lesson of {lesson.letter.upper()},")

    # Free play walks the rows of a letter's table in teaching order, level by level, so a row may hold only what can
    # be read once its letter is taught. Rows without letters are drawn at any place; they answer to the lessons only.
    walked = {OWN_TABLES.get(game.minigame, game.database) for game in free_games if game.category in READING}
    for name in sorted(walked & {"Syllables", "Words"}):
        for row in tables.get(name, []):
            for letter in row.letters:
                known = set(order[:order.index(letter) + 1]) if letter in order else set()
                for value in row.values:
                    if untaught := letters_of(value.text) - known:
                        fault(value, untaught, f"at {letter.upper()} in free play on {name}")
    return faults


def taught_when_first_read(lessons, database):
    """The letters taught by the first lesson that reads the database, or None when no lesson reads it."""
    taught = set()
    for lesson in lessons:
        taught.add(lesson.letter)
        if any(game.category in READING and game.database == database and game.minigame not in OWN_TABLES
               for game in lesson.games):
            return taught
    return None
