"""Sound as arrays of floats, with sox for effects and file formats."""

import numpy

from .build import ContentError, call


def _raw(rate, channels):
    return "-t", "f32", "-r", rate, "-c", channels, "-"


def read(path, rate, *effects, channels=1):
    """A file's samples after sox `effects`; the path "-n" is silence, for effects that make their own sound."""
    source = ("-r", rate, "-n") if path == "-n" else (path,)
    samples = numpy.frombuffer(call("sox", "-R", "-V1", *source, *_raw(rate, channels), *effects), numpy.float32)
    return samples.reshape(-1, channels).copy() if channels > 1 else samples.copy()


def fade(samples, rate, rise, fall):
    for seconds, edge in ((rise, samples), (fall, samples[::-1])):
        count = min(len(samples) // 2, int(seconds * rate))
        edge[:count].T[...] *= numpy.linspace(0, 1, count, dtype=numpy.float32)
    return samples


def level(samples, loudness, peak=-2):
    """Scales to a mean `loudness` over the parts that sound, unless that would pass `peak`. Both are in dB."""
    highest = numpy.abs(samples).max(initial=0)
    if highest < 1e-4:
        raise ContentError("the sound is silent")
    sounding = samples[numpy.abs(samples) > highest * 0.02]
    return samples * min(10 ** (loudness / 20) / numpy.sqrt(numpy.mean(sounding ** 2)), 10 ** (peak / 20) / highest)


def trim_tail(samples, rate):
    loud = numpy.nonzero(numpy.abs(samples) > numpy.abs(samples).max(initial=0) * 0.006)[0]
    return fade(samples[:loud[-1] + 1], rate, 0.001, min(0.15, loud[-1] / rate / 5)) if len(loud) else samples


def write(out, samples, rate):
    """Saves as the extension of `out` says, and gives the clip's facts."""
    encoding = ("-C", 4) if out.suffix == ".ogg" else ("-b", 16)
    channels = samples.shape[1] if samples.ndim > 1 else 1
    call("sox", "-R", "-D", *_raw(rate, channels), *encoding, out, stdin=samples.astype(numpy.float32).tobytes())
    return {"seconds": f"{len(samples) / rate:.3f}"}
