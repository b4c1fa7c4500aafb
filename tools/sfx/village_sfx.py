"""The chick village's sounds, made with the synthesizer of sfx.py:

  village_claim.wav     carrots claimed from a house: three quick rising blips
  village_build.wav     a house built: two knocks and a bright chord
  village_upgrade.wav   a house upgraded: a short rising arpeggio
  village_purchase.wav  a piece of furniture bought: a soft two-note chime
  village_theme.ogg     the calm village loop (slow, triangle and soft pulses, no drums)

Run: /usr/bin/python3 tools/sfx/village_sfx.py
"""
import os
import random

from sfx import OUT, Mix, freq_of, midi_freq, tone, kick, write_ogg


def claim_sound():
    m = Mix(0.4)
    for i, n in enumerate(("C6", "E6", "G6")):
        m.add(i * 0.06, tone(freq_of(n), 0.05, 0.4, duty=0.25, env={"decay": 0.08, "sustain": 0.3}, release=0.08))
    return m


def build_sound():
    m = Mix(0.7)
    m.add(0.0, kick(0.6))
    m.add(0.12, kick(0.6))
    for n in ("C5", "E5", "G5", "C6"):
        m.add(0.26, tone(freq_of(n), 0.18, 0.16, duty=0.5, env={"decay": 0.2, "sustain": 0.4}, release=0.25))
    return m


def upgrade_sound():
    m = Mix(0.55)
    for i, n in enumerate(("G5", "B5", "D6", "G6")):
        m.add(i * 0.07, tone(freq_of(n), 0.07, 0.32, duty=0.125, env={"decay": 0.1, "sustain": 0.5}, release=0.1))
    return m


def purchase_sound():
    m = Mix(0.7)
    m.add(0.0, tone(freq_of("E6"), 0.08, 0.3, kind="tri", release=0.3))
    m.add(0.1, tone(freq_of("A6"), 0.1, 0.3, kind="tri", env={"decay": 0.3, "sustain": 0.2}, release=0.4))
    return m


BEAT = 60.0 / 84  # a slow walk
PROGRESSION = [(60, [0, 4, 7]), (57, [0, 3, 7]), (65, [0, 4, 7]), (67, [0, 4, 7])] * 2
MELODY = ["E5 G5 A5 G5", "E5 C5 D5 -", "C5 D5 E5 G5", "D5 - - -", "E5 G5 A5 C6", "B5 A5 G5 -", "A5 G5 E5 D5", "C5 - - -"]


def theme():
    bars = len(PROGRESSION)
    m = Mix(bars * 4 * BEAT, loop=True)
    for b, (root, chord) in enumerate(PROGRESSION):
        t0 = b * 4 * BEAT
        # bass on one and three
        for beat in (0, 2):
            m.add(t0 + beat * BEAT, tone(midi_freq(root - 24), BEAT * 1.6, 0.3, kind="tri",
                                         env={"decay": 0.3, "sustain": 0.6}, release=0.2))
        # a rocking broken chord in eighths
        for k in range(8):
            nt = root + chord[[0, 1, 2, 1][k % 4]]
            m.add(t0 + k * BEAT / 2, tone(midi_freq(nt), BEAT * 0.4, 0.06, duty=0.25,
                                          env={"decay": 0.1, "sustain": 0.3}, release=0.1))
        # the tune, one note a beat, '-' holds
        notes = MELODY[b].split()
        for k, n in enumerate(notes):
            if n == "-":
                continue
            hold = 1
            while k + hold < len(notes) and notes[k + hold] == "-":
                hold += 1
            m.add(t0 + k * BEAT, tone(freq_of(n), BEAT * hold * 0.9, 0.14, kind="tri", vibrato=0.2,
                                      env={"decay": 0.2, "sustain": 0.7}, release=0.15))
    return m


def main():
    random.seed(5)
    os.makedirs(OUT, exist_ok=True)
    claim_sound().write_wav(os.path.join(OUT, "village_claim.wav"), peak=0.6)
    build_sound().write_wav(os.path.join(OUT, "village_build.wav"), peak=0.6)
    upgrade_sound().write_wav(os.path.join(OUT, "village_upgrade.wav"), peak=0.6)
    purchase_sound().write_wav(os.path.join(OUT, "village_purchase.wav"), peak=0.6)
    write_ogg(theme(), "village_theme.ogg", peak=0.7)


if __name__ == "__main__":
    main()
