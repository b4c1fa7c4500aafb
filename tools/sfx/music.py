"""The game's music, written as notes and played by a General MIDI synthesizer.

Each piece below is a tempo, a key and mode, a chord plan, instruments and a
drum style; the script writes its melody (a one-bar rhythm motif walked over
the scale, landing on chord tones, phrases ending on the root), bass, chords
and drums as a standard MIDI file from a fixed seed, renders it with
fluidsynth and the FluidR3 General MIDI sound font, and encodes it with sox as
mono Ogg Vorbis in assets/Audio/.

Loops are rendered twice over and the second pass is kept: the notes and echo
ringing over the loop point are in it, so the clip joins its own start
without a seam. Jingles are rendered once with their tail.

Needs the Debian packages fluidsynth, fluid-soundfont-gm and sox.
Run: /usr/bin/python3 tools/sfx/music.py [NAME ...]
"""
import os
import random
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Audio")
FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RENDER_RATE = 44100
OGG_RATE = 32000
PPQ = 480

NOTE = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6, "G": 7, "G#": 8,
        "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}
MODES = {"major": [0, 2, 4, 5, 7, 9, 11], "minor": [0, 2, 3, 5, 7, 8, 10], "dorian": [0, 2, 3, 5, 7, 9, 10],
         "mixolydian": [0, 2, 4, 5, 7, 9, 10], "phrygian_dom": [0, 1, 4, 5, 7, 8, 10],
         "harmonic": [0, 2, 3, 5, 7, 8, 11]}

# name: tempo, key, mode, chord degrees per bar of the A and B phrases (4 bars each),
# programs (lead, chords, bass), chord style, drum style, bars, loop?
PIECES = {
    "music_world0": dict(tempo=124, key="F", mode="major", a=[0, 4, 5, 3], b=[3, 0, 1, 4],
                         lead=73, chords=25, bass=33, comp="strum", drums="pop", bars=32, seed=1),
    "music_world1": dict(tempo=112, key="D", mode="dorian", a=[0, 6, 3, 0], b=[2, 3, 6, 4],
                         lead=79, chords=12, bass=32, comp="arp", drums="shuffle", bars=32, seed=2),
    "music_world2": dict(tempo=100, key="A", mode="phrygian_dom", a=[0, 1, 0, 6], b=[5, 1, 0, 4],
                         lead=104, chords=46, bass=33, comp="arp", drums="desert", bars=28, seed=3),
    "music_world3": dict(tempo=96, key="E", mode="minor", a=[0, 5, 2, 6], b=[3, 0, 5, 4],
                         lead=8, chords=49, bass=32, comp="pad", drums="soft", bars=28, seed=4),
    "music_world4": dict(tempo=128, key="G", mode="mixolydian", a=[0, 6, 3, 0], b=[3, 4, 6, 4],
                         lead=114, chords=11, bass=36, comp="arp", drums="island", bars=32, seed=5),
    "music_world5": dict(tempo=132, key="C", mode="minor", a=[0, 5, 6, 4], b=[5, 3, 6, 4],
                         lead=61, chords=19, bass=34, comp="pad", drums="march", bars=36, seed=6),
    "music_world6": dict(tempo=144, key="D", mode="harmonic", a=[0, 5, 3, 4], b=[5, 6, 4, 4],
                         lead=30, chords=29, bass=34, comp="power", drums="rock", bars=40, seed=7),
    "music_map": dict(tempo=104, key="C", mode="major", a=[0, 3, 4, 0], b=[5, 3, 1, 4],
                      lead=9, chords=45, bass=35, comp="arp", drums="soft", bars=28, seed=8),
    "music_intro": dict(tempo=84, key="Bb", mode="major", a=[0, 5, 3, 4], b=[5, 2, 3, 4],
                        lead=71, chords=48, bass=42, comp="pad", drums=None, bars=24, seed=9),
    "boss_worm": dict(tempo=150, key="E", mode="harmonic", a=[0, 0, 5, 4], b=[3, 5, 1, 4],
                      lead=81, chords=30, bass=38, comp="power", drums="rock", bars=20, seed=10),
    "boss_keep": dict(tempo=140, key="G", mode="minor", a=[0, 6, 5, 4], b=[0, 3, 5, 4],
                      lead=56, chords=19, bass=34, comp="pad", drums="march", bars=20, seed=11),
    "music_ending": dict(tempo=92, key="D", mode="major", a=[0, 4, 5, 3], b=[0, 4, 3, 4],
                         lead=73, chords=48, bass=32, comp="arp", drums="soft", bars=28, seed=12),
    "jingle_victory": dict(tempo=150, key="C", mode="major", fanfare=[("C5", 1), ("E5", 1), ("G5", 1), ("C6", 3),
                           ("A5", 1), ("B5", 1), ("C6", 4)], lead=56, chords=61, bass=58, seed=13),
    "jingle_gameover": dict(tempo=90, key="C", mode="minor", fanfare=[("G4", 1), ("F#4", 1), ("F4", 1), ("E4", 4)],
                            lead=57, chords=68, bass=58, seed=14),
}


# ---- a tiny MIDI writer -----------------------------------------------------------

def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)


def track_bytes(events):
    """events: (tick, order, bytes); written sorted, with delta times."""
    data, now = b"", 0
    for tick, _, msg in sorted(events, key=lambda e: (e[0], e[1])):
        data += vlq(tick - now) + msg
        now = tick
    data += vlq(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


class Song:
    def __init__(self, tempo):
        self.events = [(0, 0, b"\xff\x51\x03" + struct.pack(">I", int(60_000_000 / tempo))[1:])]

    def program(self, ch, prog):
        self.events.append((0, 1, bytes([0xC0 | ch, prog])))

    def control(self, ch, cc, value):
        self.events.append((0, 1, bytes([0xB0 | ch, cc, value])))

    def note(self, ch, pitch, start_beats, beats, vel):
        a, b = int(round(start_beats * PPQ)), int(round((start_beats + beats) * PPQ)) - 1
        pitch = max(0, min(127, pitch))
        self.events.append((a, 3, bytes([0x90 | ch, pitch, max(1, min(127, vel))])))
        self.events.append((max(a + 1, b), 2, bytes([0x80 | ch, pitch, 0])))

    def write(self, path):
        with open(path, "wb") as f:
            f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, PPQ) + track_bytes(self.events))


# ---- composing ---------------------------------------------------------------------

class Key:
    def __init__(self, root, mode):
        self.root = 60 + NOTE[root]
        self.steps = MODES[mode]

    def pitch(self, degree):
        """Scale degree (any integer) to a MIDI pitch around middle C."""
        octave, d = divmod(degree, 7)
        return self.root + 12 * octave + self.steps[d]

    def chord(self, degree):
        return [degree, degree + 2, degree + 4]


RHYTHMS = [[2, 1, 1, 2, 2], [1, 1, 2, 1, 1, 2], [3, 1, 2, 2], [2, 2, 1, 1, 2], [1, 1, 1, 1, 2, 2], [3, 3, 2]]


def melody(key, plan, rnd, bars_per_phrase=4):
    """(start beat, beats, degree) for each note over the chord plan, two bars a motif."""
    motif = [rnd.choice(RHYTHMS), rnd.choice(RHYTHMS)]
    notes, degree, beat = [], 4, 0.0
    for bar, chord_degree in enumerate(plan):
        chord = key.chord(chord_degree)
        rhythm = motif[bar % 2]
        phrase_end = bar % bars_per_phrase == bars_per_phrase - 1
        if phrase_end:
            rhythm = [2, 2, 4]
        for i, eighths in enumerate(rhythm):
            if i == 0 or eighths >= 3 or (phrase_end and i == len(rhythm) - 1):
                # strong: the chord tone nearest the last note
                cands = [c + 7 * o for c in chord for o in (-1, 0, 1, 2)]
                if phrase_end and i == len(rhythm) - 1:
                    cands = [chord[0] + 7 * o for o in (-1, 0, 1, 2)]
                degree = min(cands, key=lambda c: (abs(c - degree), rnd.random()))
            else:
                degree += rnd.choice([-2, -1, -1, 1, 1, 2, 0])
            degree = max(0, min(11, degree))
            length = eighths / 2
            if rnd.random() < 0.08 and not phrase_end and i > 0:
                beat += length  # a breath
                continue
            notes.append((beat, length, degree))
            beat += length
    return notes


def drums(song, style, bars, rnd):
    ch, K, S, H, O, T, C, R = 9, 36, 38, 42, 46, 45, 49, 51
    pats = {
        "pop": {K: [0, 2.5], S: [1, 3], H: [0, .5, 1, 1.5, 2, 2.5, 3, 3.5]},
        "shuffle": {K: [0, 2], S: [1, 3], H: [0, .67, 1, 1.67, 2, 2.67, 3, 3.67]},
        "desert": {K: [0, 1.5, 2], 39: [1, 3], 60: [0.5, 2.5, 3.5], 61: [1.5, 3.25]},
        "soft": {K: [0, 2], 37: [1, 3], H: [0, 1, 2, 3]},
        "island": {K: [0, 1, 2, 3], 39: [1, 3], 54: [.5, 1.5, 2.5, 3.5], 64: [0.75, 2.25]},
        "march": {K: [0, 2], S: [1, 3, 3.5], H: [0, .5, 1, 1.5, 2, 2.5, 3, 3.5]},
        "rock": {K: [0, .75, 2, 2.5], S: [1, 3], 42: [0, .5, 1, 1.5, 2, 2.5, 3, 3.5]},
    }[style]
    for bar in range(bars):
        fill = bar % 8 == 7
        for inst, beats in pats.items():
            for b in beats:
                if fill and b >= 2 and inst in (S, 39, 37):
                    continue
                vel = 96 if b in (0, 2) else 78
                if inst in (H, 42, 54):
                    vel = 58 + rnd.randint(0, 12)
                song.note(ch, inst, bar * 4 + b, 0.25, vel)
        if fill:
            for i, t in enumerate([2, 2.5, 3, 3.25, 3.5, 3.75]):
                song.note(ch, [S, S, 47, 47, T, T][i], bar * 4 + t, 0.25, 84 + 4 * i)
        if bar % 8 == 0:
            song.note(ch, C, bar * 4, 1, 92)


def compose(name, p):
    rnd = random.Random(p["seed"])
    key = Key(p["key"], p["mode"])
    song = Song(p["tempo"])
    for ch, prog in ((0, p["lead"]), (1, p["chords"]), (2, p["bass"])):
        song.program(ch, prog)
        song.control(ch, 91, 40)  # reverb
    song.control(0, 7, 108)
    song.control(1, 7, 76)
    song.control(2, 7, 100)
    if "fanfare" in p:
        beat = 0.0
        for n, beats in p["fanfare"]:
            pitch = 12 * (int(n[-1]) + 1) + NOTE[n[:-1]]
            song.note(0, pitch, beat, beats * 0.5, 110)
            song.note(1, pitch - 12, beat, beats * 0.5, 80)
            beat += beats * 0.5
        song.note(2, key.root - 24, 0, beat, 90)
        song.note(2, key.root - 17, beat - 2, 2, 90)
        return song, beat
    bars = p["bars"]
    # A A B A, twice over (a longer piece plays the B phrase again between)
    phrases = []
    while len(phrases) * 4 < bars:
        phrases.append(["a", "a", "b", "a"][len(phrases) % 4])
    plan = []
    for ph in phrases:
        plan += p[ph]
    plan = plan[:bars]
    # one motif for each kind of phrase: the A phrase comes back note for note
    tunes = {}
    for ph in ("a", "b"):
        tunes[ph] = melody(key, p[ph], random.Random(p["seed"] * 31 + (ph == "b")))
    for i, ph in enumerate(phrases):
        variant = i >= 4 and ph == "a"
        for start, length, degree in tunes[ph]:
            up = 7 if variant and start >= 8 else 0  # the second time round the A phrase climbs an octave at its end
            song.note(0, key.pitch(degree + up), i * 16 + start, length * 0.95, 92 + rnd.randint(-8, 10))
    for bar, cd in enumerate(plan):
        chord = [key.pitch(d) - 12 for d in key.chord(cd)]
        t = bar * 4
        root = key.pitch(cd) - 24
        style = p["comp"]
        if style == "pad":
            for n in chord:
                song.note(1, n, t, 4, 70)
        elif style == "strum":
            for beat in (0, 1.5, 2, 3):
                for k, n in enumerate(chord):
                    song.note(1, n, t + beat + 0.02 * k, 1.0, 70 if beat in (0, 2) else 58)
        elif style == "arp":
            seq = chord + [chord[0] + 12, chord[2], chord[1], chord[0] + 12, chord[1]]
            for k in range(8):
                song.note(1, seq[k % len(seq)], t + k * 0.5, 0.5, 64 + (8 if k % 2 == 0 else 0))
        elif style == "power":
            for beat in (0, 0.5, 1.5, 2, 2.5, 3.5):
                song.note(1, root + 12, t + beat, 0.45, 80)
                song.note(1, root + 19, t + beat, 0.45, 74)
        # bass: root and fifth, walking into the next bar
        nxt = key.pitch(plan[(bar + 1) % len(plan)]) - 24
        line = [(0, root, 1.5), (1.5, root, 0.5), (2, root + 7, 1), (3, root + 12 if bar % 2 else nxt - 1, 1)]
        for b, n, ln in line:
            song.note(2, n, t + b, ln * 0.9, 96 if b == 0 else 84)
    if p.get("drums"):
        drums(song, p["drums"], bars, rnd)
    return song, bars * 4.0


def render(name, p, tmp):
    song, beats = compose(name, p)
    seconds = beats * 60.0 / p["tempo"]
    loop = "fanfare" not in p
    mid = os.path.join(tmp, name + ".mid")
    if loop:
        # twice over: the second pass carries the first one's tails
        twice = Song(p["tempo"])
        head = twice.events[0]
        body = [e for e in song.events if e[0] > 0 or e[2][0] & 0xF0 in (0x90, 0x80)]
        setup = [e for e in song.events if e not in body and e is not song.events[0]]
        off = int(round(beats * PPQ))
        twice.events = [head] + setup + body + [(t + off, o, m) for t, o, m in body]
        twice.write(mid)
    else:
        song.write(mid)
    wav = os.path.join(tmp, name + ".wav")
    subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RENDER_RATE), "-F", wav, FONT, mid],
                   check=True, stdout=subprocess.DEVNULL)
    ogg = os.path.join(OUT, name + ".ogg")
    trim = ["trim", "%.6f" % seconds, "%.6f" % seconds] if loop else ["trim", "0", "%.6f" % (seconds + 2.0)]
    fade = [] if loop else ["fade", "t", "0", "-0", "1.5"]
    cut = os.path.join(tmp, name + "_cut.wav")
    subprocess.run(["sox", wav, "-r", str(OGG_RATE), "-c", "1", cut] + trim + fade, check=True)
    subprocess.run(["sox", cut, "-C", "1", ogg, "norm", "-1"], check=True)
    return seconds if loop else seconds + 2.0


def main(argv):
    names = argv or list(PIECES)
    with tempfile.TemporaryDirectory() as tmp:
        for name in names:
            secs = render(name, PIECES[name], tmp)
            print("%-16s %6.1f s  %s" % (name, secs, "loop" if "fanfare" not in PIECES[name] else "once"))


if __name__ == "__main__":
    main(sys.argv[1:])
