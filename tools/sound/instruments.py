"""Pitched instruments take a frequency and a length in seconds; unpitched ones take what shapes them."""

import numpy as np

from dsp import clock, curve, fade, noise, phase
from notation import hertz

HIGHEST_PARTIAL = 9000  # Anything above is harsh on a small speaker.


def struck(frequency, seconds, partials, attack=0.002):
    """A body that rings out; each partial is (ratio, level, decay in seconds)."""
    t = clock(seconds)
    tone = sum(level * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / decay)
               for ratio, level, decay in partials if frequency * ratio < HIGHEST_PARTIAL)
    return fade(tone, attack, seconds / 4)


def held(frequency, seconds, levels, vibrato):
    """A steady tone with these harmonic levels, whose vibrato grows in."""
    t = clock(seconds)
    angle = phase(frequency * (1 + vibrato * np.minimum(t / 0.4, 1) * np.sin(2 * np.pi * 5.2 * t)))
    return sum(level * np.sin(k * angle) for k, level in enumerate(levels, 1))


def marimba(frequency, seconds):
    decay = 0.2 * (440 / frequency) ** 0.4 * (1 + min(seconds, 1))
    return struck(frequency, 4 * decay, [(1, 1, decay), (4, 0.3, decay / 5), (9.9, 0.08, 0.012)])


def block(frequency, _seconds):
    return struck(frequency, 0.14, [(1, 1, 0.028), (2.4, 0.35, 0.012), (4.1, 0.15, 0.006)], attack=0.001)


def bell(frequency, seconds):
    decay = 0.16 + 0.5 * min(seconds, 1.2)
    return struck(frequency, 4 * decay, [(1, 0.9, decay), (2, 0.25, decay / 2), (3, 0.1, decay / 3), (5.4, 0.06, 0.04)])


def pluck(frequency, seconds):
    return struck(frequency, seconds + 0.45, [(k, 0.7 / k ** 1.35, 0.42 / k ** 0.8) for k in range(1, 10)], 0.003)


def bass(frequency, seconds):
    # Strong overtones let a tablet's speaker suggest the root that it cannot play.
    return struck(frequency, seconds + 0.08, [(1, 0.8, 0.6), (2, 0.5, 0.35), (3, 0.25, 0.2), (4, 0.12, 0.1)], 0.008)


def flute(frequency, seconds):
    seconds += 0.04
    tone = held(frequency, seconds, (1, 0.22, 0.1, 0.02), 0.005) + 0.02 * noise(seconds, frequency, 3 * frequency)
    return 0.55 * fade(tone * curve(seconds, 1, 0.95, 0.75), 0.04, 0.09)


def horn(frequency, seconds):
    tone = held(frequency, seconds, (1, 0.65, 0.4, 0.22, 0.11, 0.05), 0.003)
    return 0.45 * fade(tone * curve(seconds, 1, 0.8, 0.7), 0.03, 0.07)


def pad(frequency, seconds):
    tone = sum(held(frequency * detune, seconds + 0.4, (1, 0.3, 0.12), 0.002) for detune in (0.998, 1.002))
    return 0.3 * fade(tone, 0.4, 0.6)


def drum(frequency, _seconds):
    t = clock(0.3)
    angle = phase(frequency * (1 + 0.7 * np.exp(-t / 0.02)))
    return fade((np.sin(angle) + 0.3 * np.sin(2 * angle)) * np.exp(-t / 0.06))


def shaker(frequency, _seconds):
    return fade(0.4 * noise(0.09, frequency, 2 * frequency) * np.exp(-clock(0.09) / 0.022), 0.012)


def contour(notes, seconds):
    """Frequencies that slide through the notes."""
    return np.exp(curve(seconds, *[np.log(hertz(note)) for note in notes.split()]))


def glide(notes, seconds):
    """A round whistle that slides through the notes and dies away."""
    angle = phase(contour(notes, seconds))
    return fade((np.sin(angle) + 0.12 * np.sin(2 * angle)) * curve(seconds, 1, 0.8, 0.3), 0.005, seconds / 3)


def air(seconds, low, high):
    """A swell of noise that moves from around one frequency to around another."""
    blend = curve(seconds, 0, 1)
    swell = noise(seconds, low / 2, low * 1.5, 2) * (1 - blend) + noise(seconds, high / 2, high * 1.5, 3) * blend
    return 0.35 * fade(swell, seconds * 0.45, seconds * 0.55)


FORMANTS = {"a": (850, 1400), "e": (560, 2200), "i": (350, 2700), "o": (520, 900), "u": (360, 780)}


def voice(notes, vowels, seconds, trill=0.012):
    """A sung syllable that slides through the notes and the vowels."""
    pitch = contour(notes, seconds) * (1 + trill * np.sin(2 * np.pi * 13 * clock(seconds)))
    angle = phase(pitch)
    formants = [curve(seconds, *[FORMANTS[vowel][i] for vowel in vowels]) for i in (0, 1)]
    tone = sum(np.sin(k * angle) / k * (0.3 / k + sum(1 / (1 + ((k * pitch - f) / 170) ** 2) for f in formants))
               for k in range(1, 13) if k * pitch.max() < HIGHEST_PARTIAL)
    return fade(tone / np.abs(tone).max(), 0.018, seconds / 3)
