"""Reads note text, as described in README.md."""

from dsp import mix

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The frequency of a note such as "A4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1:]) - 4)


def read(text):
    """Yields (start, length, names) in steps. A rest has no names."""
    start = 0
    for word in text.replace("|", " ").split():
        names, _, length = word.partition(":")
        length = float(length or 1)
        yield start, length, [] if names == "-" else names.split("+")
        start += length


def check_bars(text, steps, bars):
    """Refuses a line that would drift against the others."""
    found = text.split("|")
    if len(found) != bars:
        raise ValueError(f"{len(found)} bars instead of {bars}: {text}")
    for bar in found:
        if sum(length for _, length, _ in read(bar)) != steps:
            raise ValueError(f"the bar '{bar.strip()}' is not {steps} steps long")


def accompany(chords, pattern, lowest):
    """Note text that plays a one-bar pattern of degrees on each chord, with no root below the note `lowest`."""
    letters = list(SEMITONES)
    floor = letters.index(lowest[0]) + 7 * int(lowest[1:])

    def note(chord, degree):
        octave, letter = divmod(floor + (letters.index(chord[0]) - floor) % 7 + int(degree) - 1, 7)
        return f"{letters[letter]}{octave}"

    def bar(chord):
        return " ".join(
            f"{'+'.join(note(chord, degree) for degree in degrees) or '-'}:{length}"
            for _, length, degrees in read(pattern))

    return " | ".join(bar(chord) for chord in chords.split())


def play(instrument, text, step):
    """Performs note text; `step` is in seconds. Notes off the beat are a little softer."""
    return mix(*[
        (start * step, instrument(hertz(name), length * step) * (0.85 if start % 2 else 1) / len(names) ** 0.5)
        for start, length, names in read(text) for name in names])
