"""A small chiptune synthesizer for Carrot Trail's sounds and music.

Writes, under assets/Audio/:
  跳跃.wav       the bunny's jump (also the double jump)
  获得金币2.wav   a coin picked up
  休闲战斗.ogg    the looping music of the map and the levels

Voices are the classic handheld set: two pulse waves (lead and arpeggio), a
triangle bass and a noise channel for the drums. Everything is rendered
with the standard library (`wave`, `array`) at 22050 Hz, 16-bit mono, from
a fixed random seed, so a run always gives the same files. The music is
rendered into a ring buffer whose tails wrap round to the start, so it
loops without a seam; sox turns it into Ogg Vorbis to keep the file small.

Run: /usr/bin/python3 tools/sfx/sfx.py
"""
import array
import hashlib
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave

RATE = 22050
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Audio")
NOTE_INDEX = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}


def freq_of(name):
    """'A4' -> 440.0, 'C#5' -> 554.37."""
    n, octave = name[:-1], int(name[-1])
    midi = 12 * (octave + 1) + NOTE_INDEX[n]
    return 440.0 * 2 ** ((midi - 69) / 12)


def midi_freq(m):
    return 440.0 * 2 ** ((m - 69) / 12)


# ---- voices -------------------------------------------------------------------------

def pulse(phase, duty):
    # centred on zero whatever the duty, so narrow pulses add no DC offset
    return (1.0 if (phase % 1.0) < duty else -1.0) - (2 * duty - 1)


def triangle(phase):
    p = phase % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def envelope(t, length, attack=0.005, decay=0.08, sustain=0.7, release=0.04):
    if t < attack:
        return t / attack
    if t < attack + decay:
        e = 1 - (1 - sustain) * (t - attack) / decay
    else:
        e = sustain
    if t > length:
        e *= max(0.0, 1 - (t - length) / release)
    return e


class Mix:
    """A mono float buffer. In loop mode a sound that runs past the end
    goes on at the start, so the last bar flows into the first."""

    def __init__(self, seconds, loop=False):
        self.n = int(round(seconds * RATE))
        self.buf = array.array("d", bytes(8 * self.n))
        self.loop = loop

    def add(self, start, samples):
        b, n = self.buf, self.n
        i0 = int(round(start * RATE))
        for k, s in enumerate(samples):
            i = i0 + k
            if i >= n:
                if not self.loop:
                    break
                i %= n
            b[i] += s

    def write_wav(self, path, peak=0.85):
        top = max(1e-9, max(abs(v) for v in self.buf))
        g = peak / top
        data = array.array("h", (int(max(-1.0, min(1.0, v * g)) * 32767) for v in self.buf))
        if sys.byteorder != "little":
            data.byteswap()
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(data.tobytes())


def tone(freq, length, vol, kind="pulse", duty=0.5, vibrato=0.0, env=None, release=0.04):
    env = env or {}
    total = int((length + release) * RATE)
    out = []
    phase = 0.0
    for k in range(total):
        t = k / RATE
        f = freq
        if vibrato and t > 0.12:
            f *= 2 ** (vibrato * math.sin(2 * math.pi * 5.5 * t) / 12)
        phase += f / RATE
        s = triangle(phase) if kind == "tri" else pulse(phase, duty)
        out.append(s * vol * envelope(t, length, release=release, **env))
    return out


def kick(vol):
    out, phase = [], 0.0
    for k in range(int(0.16 * RATE)):
        t = k / RATE
        phase += (50 + 110 * math.exp(-t * 30)) / RATE
        out.append(math.sin(2 * math.pi * phase) * vol * math.exp(-t * 18))
    return out


def snare(vol, rnd):
    out, phase = [], 0.0
    for k in range(int(0.14 * RATE)):
        t = k / RATE
        phase += 190 / RATE
        n = rnd.uniform(-1, 1)
        out.append((0.75 * n + 0.35 * math.sin(2 * math.pi * phase)) * vol * math.exp(-t * 26))
    return out


def hat(vol, rnd, open_=False):
    out, last = [], 0.0
    dur = 0.09 if open_ else 0.035
    for k in range(int(dur * RATE)):
        t = k / RATE
        n = rnd.uniform(-1, 1)
        out.append((n - last) * 0.5 * vol * math.exp(-t * (30 if open_ else 90)))
        last = n
    return out


# ---- sound effects ----------------------------------------------------------------------

def jump_sound():
    """A quick rising chirp: pulse sweeping up an octave and a bit."""
    m = Mix(0.2)
    out, phase = [], 0.0
    for k in range(int(0.18 * RATE)):
        t = k / RATE
        f = 260 * 2 ** (t / 0.14 * 1.25)
        phase += f / RATE
        duty = 0.5 - 0.25 * min(1.0, t / 0.1)
        out.append(pulse(phase, duty) * 0.5 * envelope(t, 0.11, 0.003, 0.05, 0.6, 0.06))
    m.add(0.0, out)
    return m


def coin_sound():
    """The classic two-note coin: a short B5, then a ringing E6."""
    m = Mix(0.45)
    m.add(0.0, tone(freq_of("B5"), 0.06, 0.45, duty=0.25, release=0.01))
    m.add(0.065, tone(freq_of("E6"), 0.05, 0.45, duty=0.25,
                      env={"decay": 0.3, "sustain": 0.0}, release=0.3))
    return m


# ---- the music -------------------------------------------------------------------------

BPM = 128
EIGHTH = 60.0 / BPM / 2
BAR = EIGHTH * 8

CHORDS = {"C": [0, 4, 7], "G": [7, 11, 14], "Am": [9, 12, 16], "F": [5, 9, 12],
          "Em": [4, 7, 11], "Dm": [2, 5, 9]}

# melody per bar: 8 eighths; '-' holds the note before, '.' is a rest
SECTIONS = [
    ("intro", ["C", "F", "G", "G"], ["", "", "", ""]),
    ("a", ["C", "G", "Am", "F", "C", "G", "F", "G"], [
        "E5 . G5 . C6 . G5 E5", "D5 . G5 . B5 - A5 G5", "C5 . E5 . A5 - G5 E5", "F5 - E5 D5 C5 - . .",
        "E5 . G5 . C6 . D6 E6", "D6 - B5 . G5 . A5 B5", "C6 - A5 . F5 . A5 G5", "G5 - - - . . . ."]),
    ("b", ["F", "G", "Em", "Am", "F", "G", "C", "C"], [
        "A5 . A5 C6 - A5 G5 .", "G5 . G5 B5 - G5 F5 .", "E5 . G5 B5 - G5 E5 .", "A5 - - C6 B5 A5 G5 E5",
        "F5 . A5 C6 - D6 C6 A5", "B5 . D6 . G6 - F6 D6", "E6 - D6 C6 - G5 E5 G5", "C6 - - - . . G5 ."]),
    ("a", ["C", "G", "Am", "F", "C", "G", "F", "G"], [
        "E5 . G5 . C6 . G5 E5", "D5 . G5 . B5 - A5 G5", "C5 . E5 . A5 - G5 E5", "F5 - E5 D5 C5 - . .",
        "E5 . G5 . C6 . D6 E6", "D6 - B5 . G5 . A5 B5", "C6 - A5 . F5 . A5 G5", "G5 . A5 . B5 . D6 ."]),
    ("bridge", ["Am", "F", "C", "G", "Dm", "F", "G", "G"], [
        "A4 - - C5 E5 - A5 -", "A5 - G5 - F5 - C5 -", "E5 - - G5 C6 - E6 -", "D6 - - - B5 - G5 -",
        "F5 - - A5 D6 - F6 -", "E6 - D6 - C6 - A5 -", "B5 - G5 - D6 - B5 -", "G5 - - - F5 - D5 -"]),
]


def parse_bar(text):
    """-> [(slot, length_in_eighths, note)]"""
    toks = text.split()
    notes = []
    for i, tok in enumerate(toks):
        if tok == "-":
            if notes and notes[-1][0] + notes[-1][1] == i:
                s, l, n = notes[-1]
                notes[-1] = (s, l + 1, n)
        elif tok != ".":
            notes.append((i, 1, tok))
    return notes


def song():
    bars = sum(len(s[1]) for s in SECTIONS)
    m = Mix(bars * BAR, loop=True)
    rnd = random.Random(7)
    bar = 0
    for name, chords, melody in SECTIONS:
        for j, ch in enumerate(chords):
            t0 = bar * BAR
            tones = CHORDS[ch]
            root = 48 + tones[0] % 12  # the bass keeps between G2 and F3
            if root > 53:
                root -= 12
            last_of_section = j == len(chords) - 1

            # lead
            if melody[j]:
                for slot, length, note in parse_bar(melody[j]):
                    dur = length * EIGHTH * 0.92
                    m.add(t0 + slot * EIGHTH,
                          tone(freq_of(note), dur, 0.20, duty=0.25, vibrato=0.25 if length >= 2 else 0.0,
                               env={"decay": 0.12, "sustain": 0.65}, release=0.05))
                    # a quiet echo one eighth later widens the lead a little
                    m.add(t0 + slot * EIGHTH + EIGHTH * 0.75,
                          tone(freq_of(note), dur * 0.6, 0.05, duty=0.125, release=0.03))

            # bass
            if name == "bridge":
                pattern = [(0, 3, 0), (3, 1, 12), (4, 3, 7), (7, 1, 12)]
            elif name == "intro":
                pattern = [(0, 2, 0), (2, 1, 0), (4, 2, 7), (6, 1, 12), (7, 1, 7)]
            else:
                pattern = [(0, 1, 0), (2, 1, 12), (3, 1, 0), (4, 1, 7), (6, 1, 12), (7, 1, 7)]
            for slot, length, off in pattern:
                m.add(t0 + slot * EIGHTH,
                      tone(midi_freq(root + off), length * EIGHTH * 0.85, 0.34, kind="tri",
                           env={"decay": 0.05, "sustain": 0.85}, release=0.02))

            # arpeggio: sixteenths up the chord in the intro, the b part and the bridge;
            # off-beat chord stabs under the a part
            chord_notes = [60 + t for t in tones] + [72 + tones[0]]
            if name in ("intro", "b", "bridge"):
                for k in range(16):
                    if name == "bridge" and k % 2:
                        continue
                    nt = chord_notes[(k if name != "bridge" else k // 2) % 4]
                    m.add(t0 + k * EIGHTH / 2,
                          tone(midi_freq(nt), EIGHTH / 2 * 0.6, 0.07, duty=0.125,
                               env={"decay": 0.04, "sustain": 0.4}, release=0.02))
            else:
                for k in (1, 3, 5, 7):
                    for nt in chord_notes[:3]:
                        m.add(t0 + k * EIGHTH,
                              tone(midi_freq(nt), EIGHTH * 0.35, 0.035, duty=0.5,
                                   env={"decay": 0.05, "sustain": 0.3}, release=0.02))

            # drums
            if last_of_section:
                # a fill: kick, then a run of snares into the next section
                m.add(t0, kick(0.5))
                m.add(t0 + 2 * EIGHTH, snare(0.22, rnd))
                for k in range(8, 16):
                    m.add(t0 + k * EIGHTH / 2, snare(0.10 + 0.02 * (k - 8), rnd))
            elif name == "bridge":
                m.add(t0, kick(0.45))
                m.add(t0 + 4 * EIGHTH, snare(0.2, rnd))
                for k in range(0, 8, 2):
                    m.add(t0 + k * EIGHTH + EIGHTH, hat(0.12, rnd))
            else:
                kicks = (0, 4) if name != "b" else (0, 3, 4)
                for k in kicks:
                    m.add(t0 + k * EIGHTH, kick(0.5))
                if name != "intro" or j >= 2:
                    for k in (2, 6):
                        m.add(t0 + k * EIGHTH, snare(0.24, rnd))
                for k in range(8):
                    m.add(t0 + k * EIGHTH, hat(0.14 if k % 2 else 0.09, rnd, open_=(k == 7 and name == "b")))
            bar += 1
    return m


# The castle bosses' loop: A minor at 152 BPM, a galloping bass, a lead that
# climbs by bars and stabs on the off-beats, drums on every beat. 16 bars.
BOSS_BPM = 152
BOSS_CHORDS = {"Am": [9, 12, 16], "F": [5, 9, 12], "G": [7, 11, 14], "E": [4, 8, 11], "Dm": [2, 5, 9]}
BOSS_BARS = [
    ("Am", "A5 . A5 C6 . A5 E6 ."), ("F", "F5 . F5 A5 . F5 C6 ."), ("G", "G5 . G5 B5 . D6 - ."), ("E", "E5 - G#5 - B5 - E6 -"),
    ("Am", "A5 . C6 . E6 . A6 ."), ("F", "A6 - G6 F6 - E6 C6 ."), ("Dm", "D6 . F6 . A6 - G6 F6"), ("E", "E6 - - - G#5 - B5 -"),
    ("Am", "E6 E6 . E6 D6 C6 B5 A5"), ("F", "C6 C6 . C6 B5 A5 G5 F5"), ("G", "D6 D6 . D6 C6 B5 A5 G5"),
    ("E", "G#5 - B5 - E6 - G#6 -"), ("Am", "A6 . E6 . C6 . A5 ."), ("F", "F6 . C6 . A5 . F5 ."),
    ("E", "E6 . B5 . G#5 . E5 ."), ("E", "E5 - - - . . . ."),
]


def boss_song():
    eighth = 60.0 / BOSS_BPM / 2
    bar_len = eighth * 8
    m = Mix(len(BOSS_BARS) * bar_len, loop=True)
    rnd = random.Random(11)
    for j, (ch, melody) in enumerate(BOSS_BARS):
        t0 = j * bar_len
        tones = BOSS_CHORDS[ch]
        root = 45 + (tones[0] - 9) % 12
        for slot, length, note in parse_bar(melody):
            dur = length * eighth * 0.85
            m.add(t0 + slot * eighth, tone(freq_of(note), dur, 0.18, duty=0.125, vibrato=0.3 if length >= 2 else 0.0,
                                          env={"decay": 0.06, "sustain": 0.7}, release=0.04))
        # galloping bass: long-short-short on every beat
        for beat in range(4):
            for off, length in ((0, 0.5), (0.5, 0.25), (0.75, 0.25)):
                m.add(t0 + (beat * 2 + off * 2) * eighth,
                      tone(midi_freq(root + (12 if beat == 3 and off else 0)), length * 2 * eighth * 0.8, 0.32,
                           kind="tri", env={"decay": 0.03, "sustain": 0.8}, release=0.02))
        # off-beat stabs of the chord
        for k in (1, 3, 5, 7):
            for t in tones:
                m.add(t0 + k * eighth, tone(midi_freq(57 + t), eighth * 0.3, 0.04, duty=0.5,
                                            env={"decay": 0.04, "sustain": 0.3}, release=0.02))
        # drums: a kick on every beat, snares on two and four, a fill into the repeat
        for k in range(0, 8, 2):
            m.add(t0 + k * eighth, kick(0.5))
        for k in (2, 6):
            m.add(t0 + k * eighth, snare(0.26, rnd))
        for k in range(8):
            m.add(t0 + k * eighth, hat(0.12 if k % 2 else 0.07, rnd))
        if j in (7, 15):
            for k in range(8, 16):
                m.add(t0 + k * eighth / 2, snare(0.08 + 0.025 * (k - 8), rnd))
    return m


def to_ogg(wav_path, ogg_path):
    """Encode with sox. The encoder stamps a random stream number into every
    file, so the file is only rewritten when the music itself changed: the
    sound's hash rides along as a comment and is compared first."""
    sox = shutil.which("sox")
    if not sox:
        raise SystemExit("sox is needed to write %s (Debian package sox)" % ogg_path)
    with open(wav_path, "rb") as fp:
        stamp = "pcm-sha256=" + hashlib.sha256(fp.read()).hexdigest()
    if os.path.isfile(ogg_path):
        with open(ogg_path, "rb") as fp:
            if stamp.encode() in fp.read(4096):
                return
    subprocess.run([sox, wav_path, "--comment", stamp, "-C", "3", ogg_path], check=True)


def write_ogg(mix, name, peak):
    """Renders a piece into a scratch WAV and encodes it as OUT/name (see to_ogg)."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "piece.wav")
        mix.write_wav(wav, peak=peak)
        to_ogg(wav, os.path.join(OUT, name))


def main():
    os.makedirs(OUT, exist_ok=True)
    jump_sound().write_wav(os.path.join(OUT, "跳跃.wav"), peak=0.7)
    coin_sound().write_wav(os.path.join(OUT, "获得金币2.wav"), peak=0.7)
    write_ogg(song(), "休闲战斗.ogg", peak=0.8)
    write_ogg(boss_song(), "boss_chase.ogg", peak=0.8)


if __name__ == "__main__":
    main()
