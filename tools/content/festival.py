"""Makes speech with festival, and cuts it by the times of the phones."""

import tempfile
from collections import namedtuple
from pathlib import Path

import numpy

from . import audio
from .build import ContentError, batched, call

RATE = 22050
STRESSED = {"aa", "oo", "uu", "yy", "ii", "ee"}
Phone = namedtuple("Phone", "name start end")

_PRELUDE = """(voice_msu_ru_nsh_clunits)
(define (say text name)
  (unwind-protect
    (let ((utterance (utt.synth (eval (list 'Utterance 'Text text)))))
      (utt.save.wave utterance (string-append name ".wav") 'riff)
      (utt.save.segs utterance (string-append name ".lab")))
    nil))
"""


def synthesise(texts, folder):
    """Gives each text's wave file and its phones without the pauses; a text that festival refused has none."""
    script = _PRELUDE + "".join(f'(say "{text}" "{index}")\n' for index, text in enumerate(texts))
    (folder / "say.scm").write_text(script, encoding="utf-8")
    call("festival", "--heap", 2000000, "-b", "say.scm", cwd=folder)
    takes = {}
    for index, text in enumerate(texts):
        labels, phones, start = folder / f"{index}.lab", [], 0
        for line in labels.read_text().splitlines()[1:] if labels.exists() else []:
            end, _, name = line.split()
            if name != "pau":
                phones.append(Phone(name, start, float(end)))
            start = float(end)
        takes[text] = folder / f"{index}.wav", phones
    return takes


def _cut(kind, text, phones, tempo):
    """Where a piece starts and ends in its wave, how fast it is played, and how long it fades."""
    first = phones[0]
    start = max(0, first.start - 0.03)
    if kind == "sound":
        if text[0] in "бгдкптй":
            return start, first.end + 0.05, tempo, 0.03
        if text[0] in "цч":
            return start, first.end, tempo, 0.02
        return first.start, first.end, (first.end - first.start) / 0.4, 0.06
    if kind == "word":
        lengths = [phone.end - phone.start for phone in phones if phone.name in STRESSED]
        if not lengths:
            raise ContentError(f'no vowel of "{text}" came out stressed')
        if len(phones) <= 3:
            tempo = min(tempo, max(0.55, max(lengths) / 0.17))
    return start, phones[-1].end + 0.05, tempo, 0.04


def _piece(takes, kind, text, pitch=0, tempo=1):
    if kind == "pause":
        return numpy.zeros(int(text * RATE), numpy.float32)
    wave, phones = takes[text]
    if not phones:
        raise ContentError(f'festival could not say "{text}"')
    start, end, tempo, fall = _cut(kind, text, phones, tempo)
    effects = ["trim", start, f"={end}", "gain", -6, "highpass", 70]
    if kind == "sound" and tempo < 0.7:
        effects += ["tempo", tempo ** 0.5, 25, 10, 8] * 2
    else:
        effects += ["tempo", "-s", tempo]
    if pitch:
        effects += ["pitch", pitch, 35, 14, 12]
    samples = audio.read(wave, RATE, *effects)
    # Stretching pads the end with silence, where the fade would be wasted.
    sounding = numpy.nonzero(numpy.abs(samples) > 1e-4)[0]
    samples = audio.fade(samples[:sounding.max(initial=0) + 1], RATE, 0.008, fall)
    return audio.level(samples, -21 if kind == "sound" else -17)


@batched(60)
def speak(calls):
    texts = list(dict.fromkeys(piece[1] for _, pieces in calls for piece in pieces if piece[0] != "pause"))
    results = []
    with tempfile.TemporaryDirectory() as folder:
        takes = synthesise(texts, Path(folder))
        for out, pieces in calls:
            try:
                parts = [_piece(takes, *piece) for piece in [("pause", 0.02), *pieces, ("pause", 0.05)]]
                results.append(audio.write(out, numpy.concatenate(parts), RATE))
            except ContentError as error:
                results.append(error)
    return results
