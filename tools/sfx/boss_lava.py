"""King Corvus's own music for the lava castle: a heavy march in D minor at
132 BPM, slower and darker than the chasers' gallop. A low triangle bass
stamps octaves on every beat, an organ-like pair of pulse voices holds the
chords a bar long, the lead climbs in half-steps like the lava up the tower,
and the toms roll into every fourth bar. 16 bars, about 29 s, looping
without a seam (the shared ring-buffer mix of sfx.py).

Writes assets/Audio/boss_lava.ogg (the clip "boss_lava", played by the lava
castle's dialogue as the king wakes the volcano).
Run: /usr/bin/python3 tools/sfx/boss_lava.py
"""
import os
import random

from sfx import OUT, Mix, freq_of, hat, kick, midi_freq, parse_bar, snare, tone, write_ogg

BPM = 132
CHORDS = {"Dm": [2, 5, 9], "Bb": [10, 14, 17], "A": [9, 13, 16], "Gm": [7, 10, 14], "C": [0, 4, 7],
          "Eb": [3, 7, 10]}
BARS = [
    ("Dm", "D5 - - . F5 - E5 D5"), ("Bb", "D5 - - . F5 - G5 F5"), ("Gm", "G5 - - . A#5 - A5 G5"), ("A", "A5 - - - C#6 - - -"),
    ("Dm", "D6 . D6 . C6 . A#5 A5"), ("Bb", "A#5 . A#5 . A5 . G5 F5"), ("Eb", "G5 - A#5 - D#6 - D6 C6"), ("A", "C#6 - - - E6 - - -"),
    ("Dm", "F6 - E6 - D6 - C#6 -"), ("Bb", "D6 - C6 - A#5 - A5 -"), ("Gm", "A#5 - A5 - G5 - F5 -"), ("A", "E5 - F5 - G5 - A5 -"),
    ("Dm", "A5 A5 A5 . D6 - - ."), ("Eb", "G5 G5 G5 . D#6 - - ."), ("A", "E6 - C#6 - A5 - E5 -"), ("A", "A4 - - - . . . ."),
]


def tom(freq, vol):
    """A short pitched drum for the rolls."""
    return tone(freq, 0.11, vol, kind="tri", env={"decay": 0.05, "sustain": 0.4}, release=0.01)


def march():
    eighth = 60.0 / BPM / 2
    bar_len = eighth * 8
    m = Mix(len(BARS) * bar_len, loop=True)
    rnd = random.Random(23)
    for j, (ch, melody) in enumerate(BARS):
        t0 = j * bar_len
        tones = CHORDS[ch]
        root = 38 + tones[0] % 12  # the bass stays between D2 and C#3
        if root > 49:
            root -= 12
        for slot, length, note in parse_bar(melody):
            m.add(t0 + slot * eighth, tone(freq_of(note), length * eighth * 0.9, 0.17, duty=0.25,
                                          vibrato=0.4 if length >= 3 else 0.0,
                                          env={"decay": 0.1, "sustain": 0.75}, release=0.05))
        # the stamping bass: root on the beat, its octave on the off-beat eighth
        for k in range(8):
            up = 12 if k % 2 else 0
            m.add(t0 + k * eighth, tone(midi_freq(root + up), eighth * 0.7, 0.34 if not up else 0.22, kind="tri",
                                        env={"decay": 0.03, "sustain": 0.85}, release=0.02))
        # the organ: the chord held for the bar, two narrow pulses a little apart
        for t in tones:
            m.add(t0, tone(midi_freq(50 + t), bar_len * 0.95, 0.035, duty=0.125,
                           env={"attack": 0.04, "decay": 0.2, "sustain": 0.8}, release=0.08))
            m.add(t0, tone(midi_freq(62 + t) * 1.003, bar_len * 0.95, 0.02, duty=0.5,
                           env={"attack": 0.06, "decay": 0.2, "sustain": 0.7}, release=0.08))
        # drums: a kick on one and three, a heavy snare on two and four, closed hats on the eighths
        for k in (0, 4):
            m.add(t0 + k * eighth, kick(0.6))
        m.add(t0 + 5 * eighth, kick(0.35))
        for k in (2, 6):
            m.add(t0 + k * eighth, snare(0.3, rnd))
        for k in range(8):
            m.add(t0 + k * eighth, hat(0.08 if k % 2 else 0.05, rnd))
        if j % 4 == 3:  # a tom roll down into the next phrase
            for k in range(6):
                m.add(t0 + (5 + k * 0.5) * eighth, tom(midi_freq(57 - k * 3), 0.2))
    return m


def main():
    os.makedirs(OUT, exist_ok=True)
    write_ogg(march(), "boss_lava.ogg", peak=0.8)


if __name__ == "__main__":
    main()
