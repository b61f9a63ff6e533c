"""Turns a score into a stereo loop."""

from dataclasses import dataclass
from typing import Callable

from dsp import stereo_loop
from notation import accompany, check_bars, play


@dataclass
class Line:
    """One instrument's notes. With `lowest` they are a one-bar pattern of degrees that follows the chords."""

    instrument: Callable
    level: float
    pan: float
    notes: str
    lowest: str = ""


@dataclass
class Score:
    """`tempo` counts quarter notes a minute, and `steps` the eighth notes in a bar. There is one chord a bar."""

    tempo: float
    steps: int
    chords: str
    lines: list

    def render(self):
        step = 30 / self.tempo
        bars = len(self.chords.split())
        voices = []
        for line in self.lines:
            notes = accompany(self.chords, line.notes, line.lowest) if line.lowest else line.notes
            if "|" not in notes:
                notes = " | ".join([notes] * bars)
            check_bars(notes, self.steps, bars)
            voices.append((line.pan, line.level * play(line.instrument, notes, step)))
        return stereo_loop(voices, bars * self.steps * step)
