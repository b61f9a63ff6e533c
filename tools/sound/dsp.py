"""Signal building blocks. A signal is a mono numpy array sampled at RATE."""

import numpy as np

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    """The time of each sample of a signal of this length."""
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *points):
    """Straight lines through evenly spaced points."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(points)), points)


def phase(frequencies):
    """The phase of an oscillator that follows one frequency for each sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def fade(signal, attack=0.002, release=0.02):
    """Eases both ends to silence, so that the signal cannot click."""
    t = np.arange(len(signal)) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def noise(seconds, low, high, seed=0):
    """Noise of unit power between two frequencies. It is filtered on a circle, so it loops."""
    count = samples(seconds)
    hertz = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    band = 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 6))
    white = np.random.RandomState(seed).standard_normal(count)
    signal = np.fft.irfft(np.fft.rfft(white) * band, count)
    return signal / signal.std()


def mix(*entries):
    """Sums signals, each given as (start in seconds, signal)."""
    total = np.zeros(max(samples(start) + len(signal) for start, signal in entries))
    for start, signal in entries:
        total[samples(start):samples(start) + len(signal)] += signal
    return total


def wrap(signal, seconds):
    """Folds whatever rings past the end of a loop back onto its start."""
    count = samples(seconds)
    return np.pad(signal, (0, -len(signal) % count)).reshape(-1, count).sum(axis=0)


def reverb(signal, amount, seconds, seed=1):
    """The signal in a soft room, longer by the room's tail."""
    room = fade(noise(seconds, 220, 3800, seed) * np.exp(-6.9 * clock(seconds) / seconds), attack=0.03)
    room *= amount / np.linalg.norm(room) / 2
    room[0] = 1
    count = len(signal) + len(room) - 1
    size = 1 << count.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room, size))[:count]


def stereo_loop(voices, seconds, amount=0.6, tail=1.8):
    """Places (pan from -1 to 1, signal) voices in one room and closes them into a loop of two columns."""
    channels = []
    for seed, side in enumerate((-1, 1)):
        dry = mix(*[(0, signal * np.sqrt((1 + side * pan) / 2)) for pan, signal in voices])
        channels.append(wrap(reverb(dry, amount, tail, seed), seconds))
    return np.stack(channels, axis=1)
