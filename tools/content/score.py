"""Reads notes, and plays them through fluidsynth."""

import re
import struct
import tempfile
from collections import namedtuple
from pathlib import Path

import numpy

from . import audio
from .build import ContentError, call

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
INSTRUMENTS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "bells": 14, "accordion": 21, "guitar": 24, "bass": 32, "violin": 40, "cello": 42, "pizzicato": 45, "harp": 46,
    "timpani": 47, "strings": 49, "choir": 52, "trumpet": 56, "trombone": 57, "tuba": 58, "horn": 60, "oboe": 68,
    "bassoon": 70, "clarinet": 71, "piccolo": 72, "flute": 73, "recorder": 74, "panflute": 75, "whistle": 78,
    "ocarina": 79, "pad": 89, "banjo": 105, "kalimba": 108, "steeldrum": 114, "woodblock": 115, "seashore": 122,
    "bird": 123, "applause": 126, "drums": -1,
}
DRUMS = {"kick": 36, "stick": 37, "snare": 38, "clap": 39, "hat": 42, "cymbal": 49, "tambourine": 54, "bongo": 60,
         "conga": 63, "shaker": 70, "clave": 75, "block": 76, "triangle": 81, "jingle": 83}
_CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 10), "sus": (0, 5, 7), "dim": (0, 3, 6)}

Note = namedtuple("Note", "start length key")  # in steps


def _semitone(letter, accidental):
    return "c d ef g a b".index(letter.lower()) + {"#": 1, "b": -1, "": 0}[accidental]


def key(name):
    """The MIDI key of "c#4" or of a drum."""
    if match := re.fullmatch(r"([a-g])([#b]?)([0-8])", name):
        return _semitone(match[1], match[2]) + 12 * (int(match[3]) + 1)
    if name not in DRUMS:
        raise ContentError(f'"{name}" is not a note')
    return DRUMS[name]


def chord(name, lowest):
    """Gives a function from "1", "2", "3", "4"... to the keys of a chord, upwards from its root above `lowest`."""
    match = re.fullmatch(r"([A-G])([#b]?)(m|7|sus|dim|)", name)
    if not match:
        raise ContentError(f'"{name}" is not a chord')
    root = lowest + (_semitone(match[1], match[2]) - lowest) % 12

    def tone(number):
        if not number.isdigit():
            raise ContentError(f'"{number}" is not the number of a chord tone')
        octave, index = divmod(int(number) - 1, 3)
        return root + 12 * octave + _CHORDS[match[3]][index]
    return tone


def notes(text, start=0, pitch=key):
    """Reads "c5 e5:2 r c4+e4:4", and gives the notes and the step that they end on."""
    result = []
    for token in text.split():
        match = re.fullmatch(r"([^:]+)(?::(\d*\.?\d+))?", token)
        if not match:
            raise ContentError(f'"{token}" is not a note')
        length = float(match[2] or 1)
        result += [Note(start, length, pitch(name)) for name in match[1].split("+") if name != "r"]
        start += length
    return result, start


def program(instrument):
    if instrument not in INSTRUMENTS:
        raise ContentError(f'no instrument "{instrument}" (there are: {", ".join(INSTRUMENTS)})')
    return INSTRUMENTS[instrument]


def _midi(tracks, step, end):
    """A MIDI file in which a tick is a millisecond."""
    events = [(0, b"\xff\x51\x03" + (1000000).to_bytes(3, "big")), (round(end * 1000), b"\xb0\x7b\x00")]
    for index, (instrument, velocity, played) in enumerate(tracks):
        channel = 9 if instrument < 0 else index + (index >= 9)
        pan = 64 + (0, -18, 18, -8, 8)[index % 5]
        events += [(0, bytes([0xB0 + channel, 91, 60])), (0, bytes([0xB0 + channel, 10, pan])),
                   (0, bytes([0xC0 + channel, max(0, instrument)]))]
        for start, length, note in played:
            accent = velocity if start % 2 == 0 else velocity * 0.88
            events += [(round(start * step * 1000), bytes([0x90 + channel, note, min(127, round(accent))])),
                       (round((start + length * 0.95) * step * 1000), bytes([0x80 + channel, note, 0]))]
    data, now = b"", 0
    for tick, event in sorted(events, key=lambda each: each[0]):
        wait, now = tick - now, tick
        data += bytes([wait >> shift & 127 | 128 for shift in (21, 14, 7) if wait >> shift] + [wait & 127]) + event
    data += b"\0\xff\x2f\0"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 1000) + b"MTrk" + struct.pack(">I", len(data)) + data


def play(tracks, step, tail):
    """Stereo samples of `tracks` (program, velocity, notes) at `step` seconds a step, dying out over `tail`."""
    end = max((start + length for *_, played in tracks for start, length, _ in played), default=0) * step + tail
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "in.mid").write_bytes(_midi(tracks, step, end))
        # Loaded without a reset, which would unpack the font's large piano for every sound.
        Path(folder, "setup").write_text(f"load {SOUNDFONT} 0\n")
        call("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=",
             "-o", "player.reset-synth=0", "-f", "setup", "-C0", "-g", 0.4, "-r", RATE, "-T", "raw", "-O", "float",
             "-F", "out.raw", "in.mid", cwd=folder)
        samples = numpy.fromfile(Path(folder, "out.raw"), numpy.float32).reshape(-1, 2)
    return audio.fade(samples[:round(end * RATE)], RATE, 0, tail)


def music(out, tracks, step, steps, loop):
    """A loop has its tail laid over its start, so that the end runs into the beginning."""
    samples = play(tracks, step, 3 if loop else 1.5)
    if loop:
        length = round(steps * step * RATE)
        padded = numpy.pad(samples, ((0, -len(samples) % length), (0, 0)))
        samples = padded.reshape(-1, length, 2).sum(axis=0)
    else:
        samples = audio.trim_tail(samples, RATE)
    return audio.write(out, audio.level(samples, -31 if loop else -21), RATE)


def effect(out, layers, gain):
    """Mixes layers of (delay, dB, sox effects or None, track, step), each first brought to full scale."""
    mix = numpy.zeros(0, numpy.float32)
    for delay, layer_gain, effects, track, step in layers:
        samples = audio.read("-n", RATE, *effects) if effects else play([track], step, 0.8).mean(axis=1)
        samples = numpy.pad(audio.level(samples, 0, 0) * 10 ** (layer_gain / 20), (int(delay * RATE), 0))
        mix = numpy.pad(mix, (0, max(0, len(samples) - len(mix))))
        mix[:len(samples)] += samples
    return audio.write(out, audio.level(audio.trim_tail(mix, RATE), -21 + gain, -4), RATE)
