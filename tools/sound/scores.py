"""The music, all in C major or A minor so that every effect is in key with it."""

from instruments import bass, bell, block, drum, flute, horn, marimba, pad, pluck, shaker
from music import Line, Score

HOME = Score(132, 6, "C G Am Em F C Dm G  C G Am Em F G C C  F G Em Am F Dm G G", [
    Line(flute, 0.9, -0.1, """
        E5:2 G5:2 C6:2 | B5:3 A5 G5:2 | A5:2 E5:2 C5 D5 | E5:4 -:2 |
        F5:2 A5:2 G5 F5 | E5:2 G5:2 C5:2 | D5:2 E5 F5 E5 C5 | D5:4 -:2 |
        E5:2 G5:2 C6:2 | D6:3 C6 B5:2 | C6:2 A5:2 E5 F5 | G5:4 -:2 |
        A5:2 C6:2 A5 F5 | G5:2 F5:2 D5:2 | C5:6 | -:6 |
        -:6 | -:6 | -:6 | -:6 | A4:6 | F5:6 | D5:6 | B4:4 -:2"""),
    Line(bell, 0.55, 0.25, """
        -:6 | -:6 | -:6 | -:4 G5 B5 | -:6 | -:6 | -:6 | -:3 G5 B5 D6 |
        -:6 | -:6 | -:6 | -:4 B5 E6 | -:6 | -:6 | -:6 | -:2 C5 E5 G5:2 |
        A5:3 G5 A5 C6 | B5:4 G5:2 | G5:3 E5 G5 B5 | A5:4 E5:2 |
        F5 G5 A5:2 C6:2 | D6:2 A5:2 F5:2 | G5:2 B5:2 D6:2 | G5:6"""),
    Line(pluck, 0.4, -0.4, "1 5 8 10 8 5", "F3"),
    Line(pad, 0.22, 0.4, "1+3+5:6", "G3"),
    Line(bass, 0.6, 0, "1:4 5:2", "E2"),
])

STORY = Score(96, 6, "Am F C G Am F Dm Em  F C Dm Am F G C Em", [
    Line(bell, 0.7, 0.1, """
        A4:2 C5:2 E5:2 | A5:4 F5:2 | G5:3 F5 E5:2 | D5:6 | A4:2 C5:2 E5:2 | C6:4 A5:2 | F5:2 E5:2 D5:2 | E5:6 |
        A5:3 G5 F5:2 | G5:4 E5:2 | F5:3 E5 D5:2 | E5:4 C5:2 | C5:2 F5:2 A5:2 | G5:3 F5 D5:2 | E5:6 | B4:6"""),
    Line(flute, 0.35, -0.3, """
        -:6 | -:6 | -:6 | -:6 | -:6 | -:6 | -:6 | -:4 B4:2 |
        C5:6 | E5:4 C5:2 | A4:6 | C5:4 A4:2 | A4:6 | B4:6 | C5:6 | G4:4 -:2"""),
    Line(pluck, 0.28, -0.35, "1 5 8 5 10:2", "E3"),
    Line(pad, 0.3, 0.35, "1+3+5:6", "F3"),
    Line(bass, 0.4, 0, "1:6", "E2"),
])

BEACH = Score(112, 8, "C F G C C F G C  F C G Am F C G G  C F G C", [
    Line(marimba, 0.9, 0.1, """
        E5 G5:2 E5 C5:2 D5 E5 | F5 A5:2 F5 C5:4 | D5 G5:2 F5 D5:2 B4 D5 | E5:3 C5 G4:4 |
        E5 G5:2 E5 C5:2 E5 G5 | A5 C6:2 A5 F5:4 | G5:2 F5 D5:2 B4 D5:2 | C5:4 -:4 |
        -:8 | -:5 C5 E5 G5 | -:8 | -:5 A4 C5 E5 | -:8 | -:5 E5 G5 C6 | -:8 | -:4 G4 B4 D5 F5 |
        E5+C5 G5+E5:2 E5 C5:2 E5 G5 | A5+F5 C6+A5:2 A5 F5:4 | G5+D5:2 F5 D5:2 B4 D5:2 | C5+E4:4 - G4 C5 D5"""),
    Line(flute, 0.75, -0.2, """
        -:8 | -:8 | -:8 | -:8 | -:8 | -:8 | -:8 | -:6 E5 G5 |
        A5:3 G5 F5:2 A5:2 | G5:3 E5:4 - | D5:3 E5 F5:2 D5:2 | E5:3 C5:4 - |
        A5:3 G5 A5:2 C6:2 | G5:3 E5:4 - | D5:2 E5 F5:2 E5 D5:2 | G5:6 -:2 | -:8 | -:8 | -:8 | -:8"""),
    Line(pluck, 0.36, -0.45, "- 1+3+5 - 1+3+5 -:2 1+3+5 3+5", "G3"),
    Line(bass, 0.62, 0, "1:3 5:3 1:2", "E2"),
    Line(shaker, 0.13, 0.5, "C8 C8 C8 C8 C8 C8 C8 C8"),
    Line(block, 0.12, 0.35, "G5:3 G5:3 C5:2"),
])

FOREST = Score(126, 6, "Am G Am Em F C Dm Em  Am G C Am F G Am Am  C G F C Dm Am F Em", [
    Line(flute, 0.85, -0.15, """
        A4:2 C5 E5:2 A5 | G5:2 D5 B4:3 | C5 D5 E5 A5:2 G5 | E5:5 - |
        F5:2 A5 C6:2 A5 | G5:2 E5 C5:3 | D5 E5 F5 A5:2 F5 | E5:5 - |
        A4:2 C5 E5:2 A5 | B5:2 G5 D5:3 | E5 G5 C6 G5:2 E5 | A5:5 - |
        A5:2 F5 C5:2 F5 | D5:2 G5 B4:3 | A4:6 | -:6 |
        -:6 | -:6 | -:6 | -:6 | F5:6 | E5:6 | C5:6 | B4:5 -"""),
    Line(marimba, 0.65, 0.3, """
        -:6 | -:6 | -:6 | -:3 B5 G5 E5 | -:6 | -:6 | -:6 | -:3 E5 G5 B5 |
        -:6 | -:6 | -:6 | -:3 E6 C6 A5 | -:6 | -:6 | -:6 | -:3 A4 C5 D5 |
        E5:2 G5 E5:2 C5 | D5:2 G5 D5:3 | C5 F5 G5 A5:2 F5 | G5:3 E5:3 |
        D5:2 F5 A5:2 D6 | C6:2 A5 E5:3 | F5 G5 A5 F5:2 A5 | G5:3 E5:3"""),
    Line(pluck, 0.36, -0.4, "1 5 8 10 8 5", "E3"),
    Line(pad, 0.2, 0.4, "1+5+8:6", "E3"),
    Line(bass, 0.55, 0, "1:3 5:3", "E2"),
    Line(block, 0.08, 0.6, "-:3 E5:2 A5"),
])

FORTRESS = Score(96, 8, "Am Am Dm Am F C Dm Em  F G C Am Dm Am Em Am", [
    Line(horn, 0.8, -0.1, """
        A3:2 E4:2 A4:3 B4 | C5:2 B4 A4 E4:4 | F4:2 A4:2 D5:3 C5 | A4:6 -:2 |
        A4:2 C5:2 A4:2 F4:2 | G4:3 E4 C4:4 | D4:2 F4:2 A4:2 F4:2 | E4:6 -:2 |
        F4:3 G4 A4:2 C5:2 | B4:3 A4 G4:4 | E4:2 G4:2 C5:2 D5:2 | E5:6 -:2 |
        D5:3 C5 A4:2 F4:2 | E4:2 A4:2 C5:4 | B4:3 A4 G4:2 B4:2 | A4:6 -:2"""),
    Line(bell, 0.3, 0.4, """
        -:8 | -:8 | -:8 | -:4 E6 C6 A5:2 | -:8 | -:8 | -:8 | -:4 B5 G5 E5:2 |
        A5:8 | B5:8 | C6:8 | -:4 A5 C6 E6:2 | F5:8 | E5:8 | G5:8 | -:4 E6 C6 A5:2"""),
    Line(marimba, 0.3, 0.3, "1 - 5 5 8 - 5 -", "E3"),
    Line(pad, 0.28, -0.4, "1+3+5:8", "E3"),
    Line(bass, 0.6, 0, "1:2 -:2 5:2 -:2", "E2"),
    Line(drum, 0.28, 0, "A2:4 A2:3 E2"),
])

BATTLE = Score(128, 8, "Am Am F G Am Am F Em  C G Am Em F C Dm Em  Am F G Em", [
    Line(marimba, 0.85, 0.15, """
        A4 A4 C5 E5 A5:2 E5:2 | G5 E5 D5 C5 E5:4 | F5 F5 E5 F5 A5:2 F5:2 | G5 F5 E5 C5 D5:4 |
        A4 A4 C5 E5 A5:2 E5:2 | C6 B5 A5 G5 A5:4 | A5 G5 F5 E5 F5:2 C5:2 | B4:2 G5:2 E5:4 |
        -:8 | -:5 G5 B5 D6 | -:8 | -:5 E5 G5 B5 | -:8 | -:5 E5 G5 C6 | -:8 | -:4 E5 D5 C5 B4 |
        A4:2 - E5 A4:2 -:2 | A4:2 - F5 A4:2 -:2 | B4:2 - G5 B4:2 D5:2 | E5 G5 E5 D5 B4:2 G4:2"""),
    Line(horn, 0.7, -0.2, """
        -:8 | -:8 | -:8 | -:8 | -:8 | -:8 | -:8 | -:6 G4 G4 |
        C5:3 G4 C5:2 E5:2 | D5:3 B4 G4:4 | A4:3 B4 C5:2 E5:2 | B4:6 -:2 |
        A4:3 C5 F5:2 A4:2 | G4:3 C5 E5:4 | D5:2 F5:2 E5 D5 A4:2 | B4:6 -:2 | -:8 | -:8 | -:8 | -:8"""),
    Line(pluck, 0.32, -0.4, "1+5 - 3+5 1+5 - 3+5 1+5 -", "F3"),
    Line(bass, 0.58, 0, "1 - 1 5 1 - 5 8", "E2"),
    Line(drum, 0.3, 0, "A2:2 E3:2 A2 A2 E3:2"),
    Line(shaker, 0.12, 0.5, "A7:2 A7 A7 A7:2 A7 A7"),
])

HUNT = Score(144, 8, "C C F G C Am G C  F F C C Dm Am G G", [
    Line(marimba, 0.85, 0.15, """
        C5 E5 G5 E5 C6:2 G5:2 | E5 F5 G5 E5 C5:2 -:2 | F5 A5 C6 A5 F5:2 A5:2 | G5 F5 E5 F5 D5:2 -:2 |
        C5 E5 G5 E5 C6:2 G5:2 | A5 B5 C6 A5 E5:2 -:2 | D5 G5 F5 D5 B4:2 D5:2 | C5:2 G4:2 C5:2 -:2 |
        -:8 | -:4 F5 A5 F5:2 | -:8 | -:4 E5 G5 E5:2 | -:8 | -:8 | G4 B4 D5 G5 B4 D5 G5 B5 | D6 B5 G5 F5 D5 B4 G4:2"""),
    Line(flute, 0.75, -0.25, """
        -:8 | -:6 G5 C6 | -:8 | -:6 B5 D6 | -:8 | -:6 A5 C6 | -:8 | -:8 |
        A5 - A5 - C6:2 A5 G5 | F5:3 -:5 | G5 - G5 - C6:2 G5 F5 | E5:3 -:5 |
        F5 E5 D5 E5 F5:2 A5:2 | E5 D5 C5 D5 E5:2 A5:2 | G5:6 -:2 | -:8"""),
    Line(pluck, 0.32, -0.4, "- 1+3+5 - 1+3+5 - 1+3+5 - 1+3+5", "G3"),
    Line(bass, 0.62, 0, "1 - 5 - 1 - 5 -", "E2"),
    Line(block, 0.14, 0.5, "C5:2 G5 G5 C5:2 G5:2"),
])

SCORES = {"Home": HOME, "Story": STORY, "Beach": BEACH, "Forest": FOREST, "Fortress": FORTRESS, "Battle": BATTLE,
          "Hunt": HUNT}
