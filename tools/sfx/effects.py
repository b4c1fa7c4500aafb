"""The game's short effects: one clip for each event of a level, the menus and
the windows, synthesized with the standard library (sweeps, pulse and
triangle notes, filtered noise) at 22050 Hz, 16-bit mono, from a fixed seed.
Effects that repeat fast get pitch variants ("carrot~1", "carrot~2") that the
audio manager picks between; config/audio.json caps their voices.

Run: /usr/bin/python3 tools/sfx/effects.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from sfx import OUT, RATE, Mix, freq_of, pulse, triangle  # noqa: E402

rnd = random.Random(2929)


def sweep(f0, f1, length, vol, kind="pulse", duty=0.5, curve=1.0, decay=6.0):
    out, phase = [], 0.0
    n = int(length * RATE)
    for k in range(n):
        t = k / n
        f = f0 * (f1 / f0) ** (t ** curve)
        phase += f / RATE
        s = {"pulse": lambda: pulse(phase, duty), "tri": lambda: triangle(phase),
             "sine": lambda: math.sin(2 * math.pi * phase)}[kind]()
        a = min(1.0, k / (0.004 * RATE)) * math.exp(-decay * t)
        out.append(s * vol * a)
    return out


def noise(length, vol, decay=8.0, smooth=0.0, attack=0.002):
    out, last = [], 0.0
    n = int(length * RATE)
    for k in range(n):
        t = k / n
        last = smooth * last + (1 - smooth) * rnd.uniform(-1, 1)
        out.append(last * vol * min(1.0, k / (attack * RATE + 1)) * math.exp(-decay * t))
    return out


def notes(seq, vol, kind="pulse", duty=0.25, gap=0.0):
    """seq: [(note, seconds)]; each note decays a little."""
    out = []
    for name, dur in seq:
        if name is None:
            out += [0.0] * int(dur * RATE)
            continue
        out += sweep(freq_of(name), freq_of(name), dur, vol, kind, duty, decay=3.0)
        out += [0.0] * int(gap * RATE)
    return out


def mix(*parts):
    """parts: (start seconds, samples)."""
    end = max(s + len(p) / RATE for s, p in parts)
    m = Mix(end + 0.01)
    for s, p in parts:
        m.add(s, p)
    return m


def one(samples):
    return mix((0, samples))


EFFECTS = {
    "double_jump": lambda: mix((0, sweep(520, 1250, 0.11, 0.5, "pulse", 0.125, 0.7)),
                               (0.06, sweep(780, 1700, 0.1, 0.35, "pulse", 0.25, 0.7))),
    "wall_jump": lambda: mix((0, noise(0.05, 0.4, 20, 0.3)), (0.01, sweep(330, 880, 0.12, 0.5, "pulse", 0.25))),
    "landing": lambda: mix((0, sweep(140, 50, 0.16, 0.9, "sine", decay=9)), (0, noise(0.1, 0.35, 14, 0.85))),
    "death": lambda: one(sweep(880, 110, 0.55, 0.55, "pulse", 0.5, 0.6, decay=2.5)),
    "respawn": lambda: one(notes([("C5", 0.06), ("E5", 0.06), ("G5", 0.06), ("C6", 0.14)], 0.4, "tri")),
    "checkpoint": lambda: mix((0, notes([("G5", 0.09), ("C6", 0.09), ("E6", 0.22)], 0.4, "pulse", 0.25)),
                              (0.05, notes([("E5", 0.09), ("G5", 0.09), ("C6", 0.22)], 0.25, "tri"))),
    "carrot": lambda: mix((0, sweep(freq_of("A5"), freq_of("A5"), 0.05, 0.4, "pulse", 0.25, decay=2)),
                          (0.045, sweep(freq_of("E6"), freq_of("E6"), 0.12, 0.4, "pulse", 0.25, decay=5))),
    "star": lambda: mix(*[(0.05 * i, sweep(freq_of(n), freq_of(n), 0.3, 0.3, "tri", decay=4))
                          for i, n in enumerate(["C6", "E6", "G6", "C7"])]),
    "crown": lambda: mix(*[(0.08 * i, sweep(freq_of(n), freq_of(n), 0.45, 0.3, "pulse", 0.25, decay=3))
                           for i, n in enumerate(["G4", "C5", "E5", "G5", "C6"])]),
    "cage_open": lambda: mix((0, noise(0.18, 0.6, 10, 0.2)), (0, sweep(900, 300, 0.15, 0.3, "pulse", 0.5))),
    "chick_freed": lambda: mix((0, sweep(1800, 2600, 0.07, 0.3, "sine", decay=3)),
                               (0.12, sweep(1900, 2900, 0.09, 0.3, "sine", decay=3))),
    "stomp": lambda: mix((0, sweep(420, 90, 0.12, 0.7, "pulse", 0.5, decay=5)), (0, noise(0.06, 0.35, 18, 0.5))),
    "enemy_hit": lambda: mix((0, noise(0.12, 0.6, 10, 0.1)), (0, sweep(300, 80, 0.2, 0.5, "pulse", 0.5))),
    "spring": lambda: one(sweep(180, 900, 0.28, 0.5, "tri", curve=0.5, decay=3)),
    "bumper": lambda: mix((0, sweep(600, 600, 0.12, 0.35, "sine", decay=6)),
                          (0, sweep(900, 900, 0.12, 0.3, "sine", decay=6))),
    "dash_refill": lambda: mix(*[(0.035 * i, sweep(freq_of(n), freq_of(n), 0.09, 0.3, "pulse", 0.125, decay=4))
                                 for i, n in enumerate(["E6", "B6", "E7"])]),
    "lever": lambda: mix((0, noise(0.03, 0.5, 30, 0.2)), (0.05, noise(0.04, 0.6, 25, 0.5))),
    "door": lambda: mix((0, sweep(90, 60, 0.5, 0.5, "tri", decay=3)), (0, noise(0.5, 0.25, 5, 0.95))),
    "portal": lambda: one([s * math.sin(math.pi * k / 9000) for k, s in
                           enumerate(sweep(300, 1500, 0.41, 0.4, "sine", decay=0))]),
    "crack": lambda: mix((0, noise(0.04, 0.6, 30, 0.0)), (0.07, noise(0.05, 0.5, 28, 0.1))),
    "block_break": lambda: mix((0, noise(0.22, 0.7, 9, 0.55)), (0, sweep(200, 70, 0.15, 0.4, "pulse", 0.5))),
    "cannon": lambda: mix((0, sweep(120, 40, 0.3, 0.9, "sine", decay=7)), (0, noise(0.25, 0.5, 10, 0.8))),
    "fireball_burst": lambda: one(noise(0.35, 0.6, 8, 0.7, attack=0.01)),
    "victory": lambda: mix(*[(0.07 * i, sweep(freq_of(n), freq_of(n), 0.35, 0.3, "pulse", 0.25, decay=3))
                             for i, n in enumerate(["C5", "E5", "G5", "C6", "E6"])]),
    "game_over": lambda: one(notes([("E4", 0.18), ("D#4", 0.18), ("D4", 0.18), ("C#4", 0.5)], 0.4, "pulse", 0.5)),
    "revive": lambda: mix((0, sweep(200, 1200, 0.4, 0.4, "tri", curve=0.6, decay=1)),
                          (0.3, notes([("C6", 0.08), ("G6", 0.2)], 0.3, "pulse", 0.25))),
    "window_open": lambda: one(sweep(500, 1000, 0.09, 0.3, "sine", decay=3)),
    "window_close": lambda: one(sweep(1000, 500, 0.09, 0.3, "sine", decay=3)),
    "button": lambda: mix((0, noise(0.015, 0.3, 40, 0.0)), (0, sweep(1300, 1300, 0.04, 0.3, "pulse", 0.5, decay=8))),
    "button_dull": lambda: one(sweep(180, 150, 0.07, 0.5, "tri", decay=10)),
    "purchase": lambda: mix((0, noise(0.05, 0.3, 20, 0.0)), (0.03, notes([("E6", 0.07), ("A6", 0.2)], 0.35, "pulse", 0.25))),
    "gift": lambda: mix(*[(0.06 * i, sweep(freq_of(n), freq_of(n), 0.25, 0.3, "tri", decay=3))
                          for i, n in enumerate(["D5", "F#5", "A5", "D6", "F#6", "A6"])]),
    "reward": lambda: mix(*[(0.05 * i, sweep(freq_of(n), freq_of(n), 0.22, 0.3, "pulse", 0.125, decay=3))
                            for i, n in enumerate(["G5", "B5", "D6", "G6"])]),
    "boss_hit": lambda: mix((0, sweep(220, 70, 0.25, 0.8, "pulse", 0.5, decay=5)), (0, noise(0.15, 0.5, 12, 0.3))),
    "boss_defeat": lambda: mix((0, sweep(400, 40, 1.0, 0.7, "pulse", 0.5, decay=2)), (0, noise(1.0, 0.5, 3, 0.85)),
                               (0.9, notes([("C5", 0.1), ("G5", 0.1), ("C6", 0.4)], 0.3, "tri"))),
    "lava_rumble": lambda: one([s * math.sin(math.pi * k / int(2.4 * RATE)) for k, s in
                                enumerate(noise(2.4, 0.8, 0, 0.985))]),
}

# Effects heard many times in a row: a few pitches (semitone fractions) to pick from.
VARIANTS = {"carrot": [-0.6, 0.6], "stomp": [-1.0, 1.0], "block_break": [-1.0, 1.2], "bumper": [0.7],
            "spring": [-0.8], "button": [0.5], "crack": [-1.0]}


def resample(buf, semitones):
    r = 2 ** (semitones / 12.0)
    n = int(len(buf) / r)
    out = Mix(n / RATE)
    for i in range(n):
        x = i * r
        j = int(x)
        f = x - j
        a = buf[j] if j < len(buf) else 0.0
        b = buf[j + 1] if j + 1 < len(buf) else 0.0
        out.buf[i] = a * (1 - f) + b * f
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in EFFECTS.items():
        m = make()
        m.write_wav(os.path.join(OUT, name + ".wav"), peak=0.8)
        for i, semis in enumerate(VARIANTS.get(name, []), 1):
            resample(m.buf, semis).write_wav(os.path.join(OUT, "%s~%d.wav" % (name, i)), peak=0.8)
    print("wrote %d effects to %s" % (len(EFFECTS), OUT))


if __name__ == "__main__":
    main()
