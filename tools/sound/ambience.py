"""Stereo loops of nature, to lie quietly under the music."""

import numpy as np

from dsp import clock, mix, noise, stereo_loop
from instruments import glide

SECONDS = 21


def swell(times, offset):
    """Rises from 0 to 1 and falls again, a whole number of times in the loop."""
    return 0.5 - 0.5 * np.cos(2 * np.pi * (times * clock(SECONDS) / SECONDS - offset))


def waves():
    def shore(seed, offset):
        size = 0.7 + 0.3 * swell(1, offset)
        body = noise(SECONDS, 90, 600, seed) * (0.25 + swell(3, offset) ** 2)
        foam = noise(SECONDS, 700, 3200, seed + 1) * (0.04 + 0.5 * swell(3, offset + 0.14) ** 3)
        return size * (body + foam)

    return stereo_loop([(-0.8, shore(10, 0)), (0.8, shore(20, 0.08))], SECONDS)


def wind():
    def gusts(seed, offset):
        low = noise(SECONDS, 100, 380, seed) * (0.4 + 0.6 * swell(2, offset))
        high = noise(SECONDS, 520, 760, seed + 1) * 0.7 * swell(3, offset) * swell(1, offset + 0.2)
        leaves = noise(SECONDS, 1500, 3500, seed + 2) * 0.07 * swell(5, offset)
        return low + high + leaves

    return stereo_loop([(-0.8, gusts(30, 0)), (0.8, gusts(40, 0.2))], SECONDS)


def birds():
    def bird(calls, length, gap, starts):
        song = mix(*[(i * gap, glide(call, length)) for i, call in enumerate(calls)])
        return mix(*[(start, song * (0.6 if i % 2 else 1)) for i, start in enumerate(starts)])

    return stereo_loop([
        (-0.7, 0.6 * bird(["E7 A7 G7", "E7 A7 G7", "G7 C7"], 0.1, 0.16, (0.6, 5.1, 11.8, 16.4))),
        (0.7, 0.35 * bird(["A7 E7"] * 7, 0.045, 0.07, (2.7, 9.2, 14.1, 19.3))),
        (0.3, 0.5 * bird(["C7 E7 E7", "A6 G6 A6"], 0.24, 0.33, (3.9, 12.9, 17.9))),
        (-0.3, 0.25 * bird(["G5 G5", "E5 E5"], 0.26, 0.38, (6.8, 8.0))),
        (0, 0.015 * noise(SECONDS, 300, 2200, 50) * (0.6 + 0.4 * swell(2, 0))),
    ], SECONDS, amount=1.2)


AMBIENCES = {"Waves": waves, "Birds": birds, "Wind": wind}
