"""The short sounds. Each is a peak level in dBFS and layers of (start in seconds, signal)."""

import numpy as np

from dsp import fade, mix, reverb, samples
from instruments import air, bass, bell, block, drum, flute, glide, horn, marimba, pluck, shaker, voice
from notation import play

# What is heard on every move is softest; rewards stand out.
SOFT, PLAIN, PROUD = -12, -8, -5


def interface():
    return {
        "Tap": (SOFT, (0, play(block, "G5", 0.1))),
        "Button": (PLAIN, (0, glide("G4 C5", 0.05)), (0.03, play(marimba, "G5", 0.05))),
        "Back": (PLAIN, (0, play(marimba, "G5 C5", 0.07))),
        "Key": (SOFT, (0, play(block, "C6+C5", 0.1))),
        "Error": (PLAIN, (0, play(marimba, "F4 D4", 0.14))),
        "Open": (PLAIN, (0, 0.3 * air(0.2, 600, 2200)), (0, play(pluck, "C5 E5 G5", 0.05))),
        "Close": (PLAIN, (0, 0.3 * air(0.2, 2200, 600)), (0, play(pluck, "G5 E5 C5", 0.05))),
        "Select": (SOFT, (0, play(marimba, "E5 A5", 0.05))),
        "Bubble": (SOFT, (0, glide("C4 G4 G5", 0.1)), (0.09, 0.6 * glide("G4 C5 C6", 0.09))),
        "Pop": (PLAIN, (0, glide("C4 C5 C6", 0.06))),
        "Whoosh": (SOFT, (0, air(0.35, 500, 2400))),
        "Transition": (PLAIN, (0, 0.6 * air(0.7, 400, 1800)), (0.05, play(pluck, "C4 E4 G4 A4 C5 E5 G5", 0.06))),
        "Beacon": (SOFT, (0, play(bell, "G5 D6:3", 0.13))),
        "Sparkle": (SOFT, (0, play(bell, "E6 A6 G6 C7 A6 E7", 0.05))),
    }


def movement():
    return {
        "Step": (SOFT, (0, play(block, "C4", 0.1)), (0, 0.3 * play(shaker, "C6", 0.1))),
        "Hop": (SOFT, (0, glide("C4 A4 E5 G5", 0.16))),
        "Slide": (SOFT, (0, air(0.35, 700, 1400)), (0, 0.3 * glide("G4 C5", 0.33))),
        "Attack": (PLAIN, (0, air(0.2, 700, 2600)), (0, 0.7 * glide("G4 C5 C6", 0.18))),
        "Stomp": (PLAIN, (0, play(drum, "C3", 0.1)), (0, 0.7 * play(block, "G4", 0.1)),
                  (0, 0.4 * air(0.14, 900, 400))),
        "Eaten": (PLAIN, (0, glide("E5 G5 C5 E4", 0.4)), (0.38, 0.7 * play(marimba, "C4", 0.1))),
        "Spikes": (SOFT, (0, play(shaker, "A6 E7", 0.04)), (0.03, 0.6 * play(block, "A5 E6", 0.04))),
        "Bump": (PLAIN, (0, play(drum, "G3", 0.1)), (0.1, 0.4 * glide("E4 C4", 0.1))),
        "Switch": (PLAIN, (0, play(block, "G4 C5", 0.07)), (0.1, 0.4 * play(bell, "G5", 0.1))),
    }


def items():
    return {
        "Coin": (PLAIN, (0, play(bell, "G5 E6", 0.06))),
        "CoinCounter": (SOFT, (0, play(block, "E6", 0.05)), (0, 0.4 * play(marimba, "C7", 0.02))),
        "Crown": (PROUD, (0, play(horn, "G4 C5 E5 G5+E5:5", 0.11)), (0.33, 0.5 * play(bell, "C6 E6 G6 C7:4", 0.07))),
        "KeyFound": (PROUD, (0, play(bell, "A5 E6 D6 G6:4", 0.09))),
        "Collect": (PLAIN, (0, play(marimba, "C5 E5 G5", 0.06)), (0.18, 0.7 * play(bell, "C6", 0.2))),
        "Card": (PROUD, (0, air(0.14, 1500, 3500)), (0.1, play(pluck, "F4 A4 C5 E5 G5", 0.06)),
                 (0.42, play(bell, "C6+E6", 0.4))),
        "Outfit": (PROUD, (0, 0.5 * air(0.3, 800, 3000)), (0.1, play(flute, "E5 G5 A5 C6:3", 0.09)),
                   (0.37, 0.4 * play(bell, "E6 G6", 0.08))),
        "Pay": (PLAIN, (0, play(bell, "G6 E6 C6", 0.06)), (0.2, play(block, "G4 C5", 0.06))),
        "Refuse": (PLAIN, (0, voice("E4 E4", "u", 0.13)), (0.18, voice("D4 C4", "u", 0.2))),
        "Door": (PLAIN, (0, play(block, "G4 E4", 0.07)), (0.12, 0.35 * voice("C3 E3 G3", "oae", 0.4, trill=0.06)),
                 (0.5, play(drum, "C3", 0.1))),
        "Jail": (PLAIN, (0, play(block, "E5 A4 E5 A4 C5 E5 A5", 0.055)), (0.38, play(bell, "A4+E5", 0.2))),
        "Freed": (PROUD, (0, play(marimba, "C5 E5 G5 C6", 0.07)), (0.28, 0.8 * voice("G5 C6 C6", "iae", 0.36)),
                  (0.28, play(pluck, "C4+E4+G4", 0.4))),
    }


def voices():
    return {
        "Pawn": (PLAIN, (0, voice("E5 G5", "ui", 0.1)), (0.13, voice("G5 C6", "ei", 0.15))),
        "Rook": (PLAIN, (0, voice("G3 E3", "o", 0.16)), (0.2, voice("G3 C4 C4", "uo", 0.24))),
        "Knight": (PLAIN, (0, voice("C5 A5 G5 E5 C5", "iiea", 0.5, trill=0.07))),
        "Bishop": (PLAIN, (0, voice("A4 G4", "u", 0.14)), (0.16, voice("E4 A4 D5", "oui", 0.28))),
        "Queen": (PLAIN, (0, voice("G4 C5", "ua", 0.13)), (0.15, voice("E5 E5", "ea", 0.12)),
                  (0.29, voice("G5 G5 G5", "ea", 0.3, trill=0.02))),
        "King": (PLAIN, (0, voice("C4 C4", "o", 0.13)), (0.18, voice("A3 G3", "o", 0.13)),
                 (0.36, voice("G3 E3 C3", "oa", 0.28))),
        "Rabbit": (PLAIN, *[(0.09 * i, voice(notes, "i", 0.07)) for i, notes in enumerate(("A5 C6", "A5 C6", "C6 E6"))]),
        "Greet": (PLAIN, (0, voice("G4 A4", "e", 0.12)), (0.15, voice("C5 A4 G4", "aou", 0.3))),
        "Snore": (SOFT, (0, fade(voice("A2 C3", "ou", 0.7, trill=0.08), 0.3)), (0.85, 0.4 * air(0.7, 1400, 600)),
                  (0.85, 0.2 * fade(glide("G5 E5 C5", 0.65), 0.15))),
        "Think": (SOFT, (0, voice("D4 C4 C4 E4", "u", 0.5))),
    }


def battle():
    return {
        "Check": (PLAIN, (0, play(horn, "A4+E4 - A4+F4:3", 0.1))),
        "CheckEnemy": (PLAIN, (0, play(horn, "G4 C5+G5:3", 0.1)), (0.1, 0.4 * play(bell, "E6", 0.2))),
        "Mate": (PLAIN, (0, play(horn, "E4 D4 C4 A3+E4:4", 0.16)), (0.48, 0.5 * play(drum, "A2", 0.1))),
        "MateEnemy": (PROUD, (0, play(horn, "E5 D5 G5 C5+E5+G5:4", 0.12)), (0.36, 0.5 * play(bell, "C6 G6:4", 0.1))),
        "Promote": (PROUD, (0, play(pluck, "C4 E4 G4 C5 D5 E5 G5 A5", 0.06)), (0.48, play(bell, "C6+E6+G6", 0.6))),
        "BattleStart": (PROUD, (0, play(drum, "A2 A2 A2 A2 E3:4 A2", 0.08)),
                        (0.32, play(horn, "A4+E4:2 E4 A4 E5+A4:6", 0.08))),
        "Win": (PROUD, (0, play(horn, "C5 E5 G5:2 F5 A5 G5 B4 C5+E5:6", 0.13)),
                (0, 0.7 * play(pluck, "C4+E4+G4:4 F4+A4:2 D4+G4:2 C4+E4+G4:6", 0.13)),
                (1.04, 0.4 * play(bell, "C6 E6 G6 C7:5", 0.08))),
        "Lose": (PLAIN, (0, play(flute, "A4:2 G4:2 E4:2 D4 E4 G4:4", 0.15)),
                 (0, 0.5 * play(pluck, "F3+C4:4 A3+C4:4 C3+E4:4", 0.15))),
        "Fanfare": (PROUD, (0, play(horn, "E4 G4 C5:3 B4 A4:2 C5 F5 D5:2 G5:2 C5+E5+G5:8", 0.15)),
                    (0, 0.6 * play(horn, "-:2 E4+G4:4 F4+C4:4 G4+B4:4 G4+E4:8", 0.15)),
                    (0, 0.7 * play(bass, "-:2 C3:4 F2:4 G2:4 C3:8", 0.15)),
                    (0, 0.4 * play(drum, "G2 G2 C3:4 C3:4 G2 G2 G2 G2 C3", 0.15)),
                    (2.1, 0.4 * play(bell, "C6 E6 G6 C7 G6 C7:6", 0.09))),
    }


def finish(layers):
    """Mixes the layers in a small room and drops the tail that nobody would hear."""
    signal = reverb(mix(*layers), 0.3, 0.6)
    end = np.flatnonzero(np.abs(signal) > 0.01 * np.abs(signal).max())[-1]
    return fade(signal[:end + samples(0.04)], 0.0005, 0.04)


def render_all():
    """Yields (name, peak level, signal)."""
    for group in (interface, movement, items, voices, battle):
        for name, (level, *layers) in group().items():
            yield name, level, finish(layers)
