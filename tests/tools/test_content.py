import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy
from PIL import Image

from content import audio, build, festival, icons, speech, strokes, taught
from content import texts as build_texts
from content.steps import stress, voice, words

STEPS = ["files", "music", "pictures", "sounds", "voice"]
DOT = '<svg><symbol id="dot"><circle r="10" fill="red"/></symbol></svg>'


class ContentTest(unittest.TestCase):
    """Builds a small content folder with a cache of its own."""

    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.root = Path(scratch.name)
        self.source, self.out, self.cache = self.root / "source", self.root / "out", self.root / "cache"
        self.cache.mkdir()
        (self.cache / "icons").symlink_to(icons.folder(build.default_cache()).parent)

    def path(self, name):
        (self.source / name).parent.mkdir(parents=True, exist_ok=True)
        return self.source / name

    def update(self, files, out=None):
        for name, text in files.items():
            self.path(name).write_text(text, encoding="utf-8")
        return build.update(self.source, out or self.out, self.cache, steps=STEPS)

    def make(self, files):
        """Gives the facts of every address."""
        self.assertEqual(self.update(files), [])
        rows = [line.split("\t") for line in (self.out / "assets.tsv").read_text().splitlines()]
        return {row[0]: dict(fact.split("=") for fact in row[1:]) for row in rows}

    def picture(self, address):
        return numpy.asarray(Image.open(self.out / address).convert("RGBA"))


class BuildTest(ContentTest):
    def test_a_change_remakes_only_what_uses_it_and_stale_files_go(self):
        shared = '<svg><circle id="c" r="10" fill="{}"/></svg>'
        self.make({"art/_shared.svg": shared.format("red"), "art/a.svg": DOT, "scenes/old.yaml": "",
                   "art/b.svg": '<svg><symbol id="user"><use href="#c"/></symbol></svg>'})
        untouched = (self.out / "a/dot.png").stat().st_ino
        self.path("scenes/old.yaml").unlink()
        facts = self.make({"art/_shared.svg": shared.format("#00F")})
        self.assertEqual(list(self.picture("b/user.png")[24, 24]), [0, 0, 255, 255])
        self.assertEqual((self.out / "a/dot.png").stat().st_ino, untouched)
        self.assertNotIn("scenes/old.yaml", facts)
        self.assertFalse((self.out / "scenes").exists())

    def test_builds_that_race_share_one_cache_entry(self):
        self.path("art/a.svg").write_text(DOT)
        outs = [self.root / f"out{index}" for index in range(4)]
        with ThreadPoolExecutor(4) as pool:
            self.assertEqual(list(pool.map(lambda out: self.update({}, out), outs)), [[]] * 4)
        self.assertEqual(len({(out / "a/dot.png").stat().st_ino for out in outs}), 1)

    def test_a_folder_of_other_files_is_not_emptied(self):
        self.out.mkdir()
        (self.out / "letter.txt").write_text("mine")
        self.assertTrue(self.update({"art/a.svg": DOT}))
        self.assertTrue((self.out / "letter.txt").exists())

    def test_supplied_files_replace_generated_ones(self):
        Image.new("RGB", (300, 300), "#00FF00").save(self.path("supplied/a/dot.jpg"))
        audio.write(self.path("supplied/voice/a/hello.wav"), numpy.full(8000, 0.1), 4000)
        facts = self.make({"art/a.svg": DOT, "voice/a.txt": "hello: Прив+ет!"})
        self.assertEqual(self.picture("a/dot.png").shape, (300, 300, 4))
        self.assertEqual(facts["a/dot.png"]["size"], "24,24")
        self.assertEqual(facts["voice/a/hello.ogg"]["seconds"], "2.000")
        self.assertNotIn("voice/a/hello.wav", facts)

    def test_every_fault_names_its_line_and_fails_again_while_the_rest_is_built(self):
        faults = {
            "art/broken.svg": "<svg>\n<g></svg>",
            "art/dangling.svg": '<svg><symbol id="a">\n<use href="#nothing"/></symbol></svg>',
            "art/loop.svg": '<svg>\n<symbol id="a"><use href="#a"/></symbol></svg>',
            "art/spill.svg": '<svg>\n<symbol id="a" viewBox="0 0 9 9"><circle r="900"/></symbol></svg>',
            "scenes/icon.yaml": "\nimage: fluent/no-such-icon",
            "scenes/glossy.yaml": "\nimage: noto/cat",
            "art/glossy.svg": '<svg>\n<symbol id="a"><use href="noto:cat"/></symbol></svg>',
            "voice/latin.txt": "\na: hello",
            "voice/twice.txt": "a: Д+а\na: Нет",
            "voice/outside.txt": "@address: ../*.wav\na: Д+а",
            "sounds/a.txt": "\na: marimba 0.1 h5",
            "music/short.txt": "chords: C\nharp 60: c4:7",
        }
        errors = self.update(faults | {"art/a.svg": DOT})
        self.assertCountEqual([error.split(": ")[0] for error in errors], [f"{self.source}/{name}:2" for name in faults])
        self.assertTrue((self.out / "a/dot.png").exists())
        self.assertCountEqual(self.update({}), errors)


class TextsTest(ContentTest):
    def test_a_file_that_cannot_be_read_is_named_with_its_line_and_nothing_is_made(self):
        planted = {"voice/a.txt": "a: Д+а\nb: Ляг\udcff\udcfeушка\n",
                   "scenes/pond.yaml": "Frog:\n  Text: {_text: ляг\udcffушка}\n",
                   "tables/big.csv": "Word\n" + "a\n" * build_texts.LARGEST_FILE}
        for name, text in planted.items():
            self.path(name).write_bytes(text.encode("utf-8", "surrogateescape"))
        errors = build.update(self.source, self.out, self.cache, steps=STEPS)
        self.assertEqual(sorted(errors), [
            f"{self.source}/scenes/pond.yaml:2: the text is not valid UTF-8",
            f"{self.source}/tables/big.csv: {2 * build_texts.LARGEST_FILE + 5} bytes is larger than the "
            f"{build_texts.LARGEST_FILE} that a content file may have",
            f"{self.source}/voice/a.txt:2: the text is not valid UTF-8",
        ])
        self.assertFalse((self.out / "voice").exists())

    def test_a_long_text_a_missing_required_key_and_a_loop_of_templates_are_named_where_they_are(self):
        long = "а" * (build_texts.LONGEST_TEXT // 2 + 1)
        errors = self.update({
            "templates/minigame.yaml": "params: {database: Letters}\nrequired: [database]\n",
            "templates/a.yaml": "\nuse: templates/b\n",
            "templates/b.yaml": "use: [templates/minigame, templates/a]\ndatabase: Words\n",
            "scenes/milkshake.yaml": "use: templates/minigame\ngame: milkshake\n",
            "scenes/shake.yaml": "use: templates/minigame\ndatabase: LetterWords\n",
            "scenes/pond.yaml": f"Frog:\n  Text:\n    _text: {long}\n",
            "sources/a.txt": f"a: {long}\n",
        })
        self.assertEqual(sorted(errors), [
            f"{self.source}/scenes/milkshake.yaml:1: 'templates/minigame' needs the key 'database', which is missing",
            f"{self.source}/scenes/pond.yaml:3: '_text' holds a text of {2 * len(long)} bytes is longer than the "
            f"{build_texts.LONGEST_TEXT} that a text may have",
            f"{self.source}/sources/a.txt:1: a text of {2 * len(long) + 3} bytes is longer than the "
            f"{build_texts.LONGEST_TEXT} that a text may have",
            f"{self.source}/templates/b.yaml:1: use: 'templates/a' ends up using itself",
        ])


class PictureTest(ContentTest):
    def test_frames(self):
        square = '<rect width="40" height="40"/>'
        cases = [  # attributes, drawing, size, pivot, whether ink reaches the edge
            ("", '<rect x="-10" y="-36" width="20" height="36"/>', "24,40", "0.5,0.05", False),
            ('viewBox="-10 -10 60 60"', square, "60,60", "0.5,0.5", False),
            ('viewBox="0 0 40 30" data-pivot="0.5,0"', square, "44,54", "0.5,0.2222", False),
            ('viewBox="0 0 40 40" data-origin="10,10" data-clip="yes"', square, "40,40", "0.25,0.75", True),
            ('viewBox="0 0 40 40" data-border="8"', square, "40,40", "0.5,0.5", True),
            ('viewBox="0 0 1600 960"', '<circle r="3000"/>', "1600,960", "0.5,0.5", True),
        ]
        symbols = "".join(f'<symbol id="p{index}" {case[0]}>{case[1]}</symbol>' for index, case in enumerate(cases))
        facts = self.make({"art/a.svg": f"<svg>{symbols}</svg>"})
        for index, (attributes, _, *expected) in enumerate(cases):
            with self.subTest(attributes):
                alpha, fact = self.picture(f"a/p{index}.png")[..., 3], facts[f"a/p{index}.png"]
                self.assertEqual([fact["size"], fact["pivot"], alpha.sum() > alpha[2:-2, 2:-2].sum()], expected)
        self.assertEqual(facts["a/p4.png"]["border"], "8,8,8,8")
        self.assertEqual([self.picture(f"a/p{index}.png").shape[1] for index in (1, 5)], [120, 1920])

    def test_sheets_keep_their_own_ids_when_they_use_each_other_and_icons(self):
        facts = self.make({
            "art/a.svg": '<svg><symbol id="_x"><rect width="10" height="10" fill="gold"/></symbol>'
                         '<symbol id="tile"><use href="#_x"/></symbol></svg>',
            "art/b/sheet.svg": '<svg><symbol id="_x"><rect width="10" height="10"/></symbol>'
                               '<symbol id="$" data-each="ink sky" viewBox="0 0 30 10" data-clip="yes">'
                               '<use href="#_x" fill="$"/><use href="a/tile" x="10"/>'
                               '<use href="fluent:green-square" x="20" width="10"/></symbol></svg>',
            "tables/a.csv": "кот,fluent/cat"})
        self.assertEqual([name for name in facts if name.endswith(".png")],
                         ["a/tile.png", "b/ink.png", "b/sky.png", "fluent/cat.png"])
        own, other, icon = (self.picture("b/ink.png")[10, x] for x in (10, 30, 50))
        self.assertEqual([bytes(own).hex(), bytes(other).hex()], ["3b2a5aff", "ffd763ff"])
        self.assertGreater(icon[1], max(icon[0], icon[2]))


class SoundTest(ContentTest):
    def test_respelling(self):
        for text, expected in [
            ("Слон и ж+ираф на лыжа\u0301х", "сл+он и ж+ыраф на лыж+ах"),
            ("«+Ёжик» — вот {м}…", "ёжык, в+от +эм."),
            ("кт+о-то", "кт+о-то"),
        ]:
            self.assertEqual(speech.spoken(text), expected)
        self.assertEqual(speech.spoken("по", taught=True), "п+о")
        for text in ("машина", "+кот", "к+от\\"):
            self.assertRaises(build.ContentError, speech.spoken, text)

    def test_only_a_tale_may_speak_longer_than_a_child_follows_and_it_asks_for_nothing(self):
        lines = ["long: Д+а. [6.5] Нет.", "short: Д+а. [4] Нет.", "@narration: yes", "tale: Д+а. [6.5] Нет.",
                 "bossy: Нажм+и. Нет.", "@narration: maybe", "@narration: no", "again: Д+а. [6.5] Нет."]
        errors = self.update({"voice/a.txt": "\n".join(lines)})
        self.assertCountEqual([error.split(": ")[0] for error in errors],
                              [f"{self.source}/voice/a.txt:{number}" for number in (1, 5, 6, 8)])
        self.assertIn('"нажми"', next(error for error in errors if ":5:" in error))

    def test_a_taught_word_without_a_stressed_vowel_fails_alone(self):
        job = build.Build(self.source, self.cache)
        speech.word(job, "good.wav", "по", "here:1")
        speech.word(job, "bad.wav", "пст", "here:2")
        job.run()
        self.assertEqual([error.split(": ")[0] for error in job.errors], ["here:2"])
        self.assertIsNotNone(job.assets["good.wav"].path)

    def test_a_word_is_split_as_a_primer_splits_it(self):
        for value, split in [("свинья", "сви-ньЯ"), ("объявление", "о-бъяв-лЕ-ни-е"), ("пальто", "паль-тО")]:
            self.assertEqual(words.parse_word(value, split, "", "", "here:1").syllables, split.lower().split("-"))
        for value, split in [("свинья", "свинь-Я"), ("подъезд", "подъ-Езд"), ("платье", "плАт-ье")]:
            with self.assertRaisesRegex(build.ContentError, "sign"):
                words.parse_word(value, split, "", "", "here:1")

    def test_a_shown_word_needs_a_picture_that_is_its_own(self):
        self.path("art/words.svg").write_text('<svg><symbol id="bean"><circle r="9" fill="brown"/></symbol>'
                                              '<symbol id="pea"><circle r="9" fill="green"/></symbol></svg>')
        rows = [("фасоль", "фа-сОль", "words/bean", "vegetables"), ("бобы", "бо-бЫ", "words/bean", "vegetables"),
                ("горох", "го-рОх", "words/pea", ""), ("кот", "кОт", "fluent:cat", "animals"),
                ("кошка", "кОш-ка", "fluent:cat", "animals"), ("лифт", "лИфт", "", "home"), ("эхо", "Э-хо", "", ""),
                ("мяч", "мЯч", "fluent:no-such-ball", "toys"), ("шар", "шАр", "words/ball", "toys")]
        job = build.Build(self.source, self.cache)
        drawn = words.check_pictures(job, [words.parse_word(*row, f"words.csv:{line}")
                                           for line, row in enumerate(rows, 2)])
        self.assertEqual(drawn, {"фасоль", "бобы", "горох", "кот", "кошка"})
        self.assertEqual([(error.split(": ")[0], error.split('"')[1]) for error in job.errors], [
            ("words.csv:3", "бобы"), ("words.csv:6", "кошка"), ("words.csv:7", "лифт"),
            ("words.csv:9", "fluent:no-such-ball"), ("words.csv:10", "words/ball")])
        self.assertIn('the picture of "фасоль" (words.csv:2)', job.errors[0])

    def test_a_shop_short_of_words_that_fit_its_list_fails(self):
        def stock(fruit):
            return [words.Word(value, [], 0, "words/x", "fruit", "here:1") for value in fruit]
        full = ["кот"] * words.SHOP_WORDS
        self.assertEqual(next(words.shop_rows(stock(full))), ("fruit", full))
        for short in (full[1:], [*full[1:], "колокольчик"]):
            with self.assertRaisesRegex(build.ContentError, "shop of fruit has 11 "):
                next(words.shop_rows(stock(short)))

    def test_letter_sounds_are_cut_from_syllables(self):
        job = build.Build(self.source, self.cache)
        for letter in "пмш":
            speech.letter_sound(job, letter + ".wav", letter, "here:1")
        job.run()
        clips = {letter: audio.read(job.assets[letter + ".wav"].path, festival.RATE) for letter in "пмш"}
        self.assertLess(len(clips["п"]) / festival.RATE, 0.36)
        for letter in "мш":
            self.assertAlmostEqual(len(clips[letter]) / festival.RATE, 0.47, delta=0.05)
        spectrum = numpy.abs(numpy.fft.rfft(clips["ш"])) ** 2
        below = spectrum[:len(spectrum) * 1200 * 2 // festival.RATE].sum()
        self.assertLess(below / spectrum.sum(), 0.2, "the vowel should be gone")

    def test_a_loop_is_as_long_as_its_bars_and_rings_on_into_its_start(self):
        facts = self.make({"music/a.txt": "tempo: 120\nchords: C G\nharp 90 on c4: r:7 1"})
        self.assertEqual(facts["music/a.ogg"]["seconds"], "4.000")
        samples = audio.read(self.out / "music/a.ogg", 44100)
        self.assertAlmostEqual(samples[:2000].std() / samples[-2000:].std(), 1, delta=0.4)

    def test_stacked_layers_do_not_clip(self):
        self.make({"sounds/a.txt": "loud +30dB: synth 0.2 sine 440 & synth 0.2 sine 440 & marimba 0.1 a4"})
        self.assertTrue(0.3 < numpy.abs(audio.read(self.out / "sfx/loud.wav", 44100)).max() < 0.9)


class GlowTest(ContentTest):
    def test_a_story_sprite_that_is_to_glow_needs_a_distance_field(self):
        files = {"sources/sdf/pond.txt": "pond: fluent/frog\n",
                 "scenes/pond.yaml": "children:\n"
                                     "  Frog: {Sprite: fluent/frog, StoryHighlight: {}}\n"
                                     "  Heap: {use: templates/story/kit/prop, image: pond/heap}\n"
                                     "  Reed: {Sprite: pond/reed}\n"}
        for name, text in files.items():
            self.path(name).write_text(text, encoding="utf-8")
        errors = build.update(self.source, self.out, self.cache, steps=["glows"])
        self.assertEqual(len(errors), 1)
        self.assertIn("scenes/pond.yaml:3", errors[0])
        self.assertIn('"pond/heap"', errors[0])



class TaughtTest(unittest.TestCase):
    def test_a_reading_game_shows_only_letters_taught_by_its_lesson_or_its_row_in_free_play(self):
        Game, Row, Value = taught.Game, taught.Row, taught.Value
        syllables = [Row(["м"], 0, [Value("ма", "s:2"), Value("мы", "s:2")]), Row(["с"], 0, [Value("сы", "s:3")])]
        tables = {"Syllables": syllables, "LetterWords": [Row(["м"], 0, [Value("мышь", "w:9")])],
                  "SyllableWords": [Row([], -1, [Value("ма-ши-на", "w:4"), Value("у-сы", "w:5")])]}
        lessons = [taught.Lesson("l1", "а", [Game("g1", ["а"], "Syllables", "Mountaineering", "Syllables", "lg:2")]),
                   taught.Lesson("l2", "у", [Game("g2", ["у"], "Words", "Railway", "SyllableWords", "lg:3")]),
                   taught.Lesson("l3", "м", [Game("g3", ["м"], "Syllables", "Mountaineering", "Syllables", "lg:4"),
                                             Game("g4", ["м"], "Letters", "Island", "LetterWords", "lg:5")])]
        free = [Game("free", [], "Syllables", "Mountaineering", "Syllables", "g:2")]
        faults = taught.check(list("аумсы"), lessons, free, tables)
        # A lesson whose letters have no row reads the whole table; railway reads the syllables of its words; a game
        # that asks for sounds is free; free play reads a row once its letter is taught.
        self.assertEqual([fault.split(" is read ")[0] for fault in faults],
                         ['s:2: "ма"', 's:2: "мы"', 's:3: "сы"', 'w:4: "ма"', 'w:4: "ши"', 'w:4: "на"', 'w:5: "сы"'])
        self.assertIn('s:2: "мы" is read in g1 (lg:2), a game of the lesson of А, before м, ы are taught', faults)
        self.assertIn('s:3: "сы" is read in g1 (lg:2), a game of the lesson of А, before с, ы are taught', faults)

        lessons[0] = taught.Lesson("l1", "а", [])
        lessons[1] = taught.Lesson("l2", "у", [])
        self.assertEqual(taught.check(list("аумсы"), lessons, free, tables),
                         ['s:2: "мы" is read in g3 (lg:4), a game of the lesson of М, before ы is taught',
                          's:3: "сы" is read at С in free play on Syllables before ы is taught'])
        # Potions makes up its eight from the whole table.
        lessons[2] = taught.Lesson("l3", "м", [Game("g3", ["м"], "Syllables", "Potions", "Syllables", "lg:4")])
        self.assertIn('s:3: "сы" is read in g3 (lg:4), a game of the lesson of М, before с, ы are taught',
                      taught.check(list("аумсы"), lessons, free, tables))


class SpellingTest(ContentTest):
    def spell(self, files):
        for name, text in files.items():
            self.path(name).write_text(text, encoding="utf-8")
        return build.update(self.source, self.out, self.cache, steps=["spelling"])

    def test_only_words_that_the_dictionary_lacks_fail_each_at_its_first_place(self):
        errors = self.spell({
            "voice/a.txt": "# Карова, in a comment\n"
                           "task: Найд+и б+укву {б}! Он+а звуч+ит так: <бь>. [0.5] [big] Где ж+ираф и ж+ыраф?\n"
                           "say: Полож+ы в сумк+у мол+око\u0301 и +эм, и б+э.\n"
                           "  Вот кар+ова.\n"
                           "tale: Ж+или-б+ыли кар+ова и мал+око.\n",
            "tables/words.csv": "Word,Syllables,Picture,Category\nкорова,ко-рО-ва,fluent:cow,animals\n",
            "tables/syllables.csv": "Letter,Difficulty,Syllables\nм,0,ма мо\n",
            "templates/dialog.yaml": 'Title: {Text: {_text: "Сохранить игру? Мо-мо! МА"}}\n'
                                     "Button: {Text: {_text: Отмнеа}}\n",
            "art/a.svg": "<svg><text>Вот кот и собака.</text></svg>",
        })
        places = [(error.split(": ")[0], error.split('"')[1], "(and 1 more)" in error) for error in errors]
        self.assertEqual(places, [
            (f"{self.source}/templates/dialog.yaml:2", "Отмнеа", False),
            (f"{self.source}/voice/a.txt:4", "карова", True),
            (f"{self.source}/voice/a.txt:5", "малоко", False),
        ])

    def test_the_accepted_list_names_each_word_once_with_its_reason_and_only_while_it_is_needed(self):
        text = {"voice/a.txt": "a: Ж+учка за Ж+учкой.\n", "tables/t.csv": "Title\nПопкорн\n"}
        accepted = "Жучкой: the dog's name\nпопкорн: newer dictionaries have it\n"
        self.assertEqual(self.spell({**text, "sources/accepted-words.txt": accepted}), [])
        unaccepted = self.spell({"sources/accepted-words.txt": ""})
        self.assertEqual([error.split('"')[1] for error in unaccepted], ["Попкорн", "Жучкой"])
        wrong = "ромы:\nжучкой: again\nЖучка: a name\nзюзя: a name\nJohn: a name\n"
        errors = self.spell({"sources/accepted-words.txt": accepted + wrong})
        listed = f"{self.source}/sources/accepted-words.txt"
        self.assertEqual(sorted(errors), sorted([
            f'{listed}:3: say why "ромы" is accepted',
            f'{listed}:4: "жучкой" is already accepted at {listed}:1',
            f'{listed}:5: "жучка" is in the dictionary: take it off the list',
            f'{listed}:6: "зюзя" is no longer used: take it off the list',
            f'{listed}:7: "John" is not a Russian word',
        ]))


class StressTest(ContentTest):
    def listen(self, files):
        """The faults of the stress check on what the voice and word steps plan, with no speech made."""
        for name, text in files.items():
            self.path(name).write_text(text, encoding="utf-8")
        job = build.Build(self.source, self.cache)
        voice.plan(job)
        words.plan(job)
        planned = len(job.errors)
        stress.check(job)
        return job.errors[planned:]

    TABLES = {"tables/letters.csv": "Letter,Sounds\n" + "".join(f"{letter},{letter}\n" for letter in speech.LETTER_NAMES),
              "tables/syllables.csv": "Letter,Difficulty,Syllables\nм,0,ма мел\n",
              "tables/words.csv": "Word,Syllables,Picture,Category\nкорова,ко-рО-ва,,animals\nкрасивый,крА-си-вый,,x\n"}

    def test_a_wrong_stress_or_a_missing_yo_fails_at_its_line_unless_it_is_listed(self):
        files = {**self.TABLES, "voice/a.txt": (
            "task: Найд+и теб+е {м}, <м> [big] жыр+аф и кт+о-нибудь +или ж+или-б+ыли!\n"
            "# a comment\n"
            "tale: Ст+арая к+ошка.\n"
            "\n"
            "  Кр+асивый дом, и ещ+е м+оре.\n"
            "c: Ты д+ошёл, ты дошёл!\n")}
        listed = "sources/accepted-stresses.txt"
        errors = self.listen(files)
        self.assertEqual([error.split(": ")[0] for error in errors],
                         [f"{self.source}/voice/a.txt:1", f"{self.source}/voice/a.txt:5", f"{self.source}/voice/a.txt:5",
                          f"{self.source}/voice/a.txt:6", f"{self.source}/tables/words.csv:3"])
        self.assertIn("теб+е", errors[0])
        self.assertIn("краси́вый", errors[1])
        self.assertIn('write "ещё"', errors[2])
        self.assertIn("stressed twice", errors[3])
        self.assertIn("кр+асивый", errors[4])
        errors = self.listen({listed: "теб+е: тебе́\nкр+асивый: wrong, but listed\nещ+е: wrong, but listed\n"
                                      "д+ошёл: wrong, but listed\n"})
        self.assertEqual(errors, [])

    def test_a_homograph_is_accepted_only_in_its_context_and_the_list_only_while_needed(self):
        lines = "a: Вот больш+ой з+амок.\nb: Вот з+амок.\n"
        listed = f"{self.source}/sources/accepted-stresses.txt"
        entries = ("больш+ой з+амок: the castle\n"
                   "теб+е: тебе́\n"
                   "теб+е: again\n"
                   "л+есу:\n"
                   "замок: unmarked\n")
        errors = self.listen({"voice/a.txt": lines, "sources/accepted-stresses.txt": entries})
        self.assertEqual(sorted(error.split(": ")[0] for error in errors),
                         sorted([f"{self.source}/voice/a.txt:2", *(f"{listed}:{number}" for number in (2, 3, 4, 5))]))
        self.assertIn("is no longer needed", next(error for error in errors if error.startswith(f"{listed}:2")))
        self.assertIn("already listed", next(error for error in errors if error.startswith(f"{listed}:3")))
        # The whole build runs the check once every step has planned.
        errors = build.update(self.source, self.out, self.cache, steps=["stress"])
        self.assertIn(f'{listed}:1: "больш+ой з+амок" is no longer needed: take it off the list', errors)

    def test_the_vowels_of_a_reading_are_matched_to_the_letters(self):
        for marked, reading, right in [
            ("+яблоко", "'jablVkV", True), ("друзь+я", "d@-ruz;j'ja", True), ("теп+ерь", "t;ip;'erI^", True),
            ("ж+или-б+ыли", "Z'yl;Ib,yl;I", True), ("кт+о-нибудь", "kt'on;ib'ut;", True), ("ещё", "jIS;'8", True),
            ("кр+асивый", "k@-ras;'ivyj", False), ("дв+орец", "dvVr'ets", False), ("ж+или-был+и", "Z'yl;Ib,yl;I", False),
            ("самол+ёт", "s,amVl'8t", True), ("с+амолёт", "s,amVl'8t", False),
        ]:
            with self.subTest(marked):
                self.assertEqual(stress.compared(marked, reading) is None, right)
        self.assertIn("cannot match", stress.compared("к+от", "k'o'ot"))
        self.assertIn("no stress", stress.compared("к+оты", "kotI"))


class StrokesTest(ContentTest):
    def test_a_body_centred_letter_stands_where_it_would_without_its_marks(self):
        self.path("sources/letters/strokes.txt").write_text(
            "Е: 0,0 0,100 | 0,0 58,0 | 0,49 50,49 | 0,100 58,100\n"
            "Ё: 0,0 0,100 | 0,0 58,0 | 0,49 50,49 | 0,100 58,100 | dot 13,-25 | dot 45,-25\n"
            "И: 0,0 0,100 | 0,100 68,0 | 68,0 68,100\n"
            "Й: 0,0 0,100 | 0,100 68,0 | 68,0 68,100 | arc 34,-40 20,18 205 335\n", encoding="utf-8")
        job = build.Build(self.source, self.cache)
        for body_centred, expected in ((False, [False, False]), (True, [True, True])):
            letters = {row.name: lines for row, lines in strokes.read(job, 1, body_centred)}
            self.assertEqual(job.errors, [])
            same = [abs(letters[plain][0].points[0] - letters[marked][0].points[0]) < 1e-9
                    for plain, marked in (("Е", "Ё"), ("И", "Й"))]
            self.assertEqual(same, expected)
        self.assertEqual(strokes.marks([line.points for line in letters["Ё"]]), [False] * 4 + [True, True])
        self.assertEqual(strokes.marks([line.points for line in letters["Е"]]), [False] * 4)
