#!/usr/bin/env python3
"""Synthesises content/audio/ and measures what the encoder made of it. Arguments pick sounds by name."""

import subprocess
import sys
from pathlib import Path

import numpy as np

import effects
from ambience import AMBIENCES
from dsp import RATE
from scores import SCORES

OUTPUT = Path(__file__).resolve().parents[2] / "content" / "audio"
FULL_SCALE = 32767
PEAK_LIMIT = -3
MUSIC_LOUDNESS = -26  # Low enough for the softest effect to be heard over it.
AMBIENCE_LOUDNESS = -38
SEAM_WINDOW = 1000


def decibels(amplitude):
    return 20 * np.log10(amplitude)


def sounds():
    """Yields (folder, name, function that renders it at its final level)."""
    def scaled(signal, measure, level):
        return signal * 10 ** (level / 20) / measure(np.abs(signal))

    def rms(signal):
        return np.sqrt(np.mean(signal ** 2))

    for name, score in SCORES.items():
        yield "music", name, lambda score=score: scaled(score.render(), rms, MUSIC_LOUDNESS)
    for name, render in AMBIENCES.items():
        yield "ambience", name, lambda render=render: scaled(render(), rms, AMBIENCE_LOUDNESS)
    for name, level, signal in effects.render_all():
        yield "effects", name, lambda signal=signal, level=level: scaled(signal, np.max, level)


def encode(signal, path):
    """Writes the file and returns it decoded again. The fixed serial number keeps the bytes reproducible."""
    path.parent.mkdir(parents=True, exist_ok=True)
    channels = signal.ndim
    pcm = np.round(np.clip(signal, -1, 1) * FULL_SCALE).astype("<i2").tobytes()
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}", "--quality=3",
                    "--serial=1", f"--output={path}", "-"], input=pcm, check=True)
    decoded = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", str(path)], capture_output=True, check=True)
    return np.frombuffer(decoded.stdout, "<i2").reshape(-1, channels) / FULL_SCALE


def seam(loop):
    """The step from a loop's end to its start, over the largest step nearby. Above 1 it may click."""
    steps = np.abs(np.diff(np.concatenate([loop[-SEAM_WINDOW:], loop[:SEAM_WINDOW]]), axis=0)).max(axis=1)
    return steps[SEAM_WINDOW - 1] / np.delete(steps, SEAM_WINDOW - 1).max()


def main(wanted):
    faulty, unknown = [], set(wanted)
    for folder, name, render in sounds():
        if wanted and name not in wanted:
            continue
        unknown.discard(name)
        signal = render()
        decoded = encode(signal, OUTPUT / folder / f"{name}.ogg")
        peak = decibels(np.abs(decoded).max())
        jump = 0 if folder == "effects" else seam(decoded)
        print(f"{folder + '/' + name:20} {len(decoded) / RATE:5.2f} s  peak {peak:5.1f} dBFS  seam {jump:.2f}")
        if peak > PEAK_LIMIT or jump > 1 or len(decoded) != len(signal):
            faulty.append(name)
    if unknown:
        sys.exit(f"No such sound: {', '.join(sorted(unknown))}")
    if faulty:
        sys.exit(f"Too loud, cut short or clicking at the seam: {', '.join(faulty)}")


if __name__ == "__main__":
    main(sys.argv[1:])
